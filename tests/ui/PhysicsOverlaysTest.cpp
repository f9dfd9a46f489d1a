// Tests of the physics overlays in the window.
