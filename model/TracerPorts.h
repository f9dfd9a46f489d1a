// SPDX-License-Identifier: GPL-3.0-or-later
// What the tracer needs of the world outside the model: a surface that is
// both the displayed picture and the collision map, and a way to let the
// user act between two steps. A test implements both to run a whole trace
// without a window and to act as the user at chosen steps.
#pragma once

#include <cstdint>

namespace brovantik {

class ITraceSurface {
public:
    virtual ~ITraceSurface() = default;
    // False only where the pixel shows a stop colour: a charged electrode's
    // fill or the frame. Pixels off the surface are free.
    virtual bool IsFreePixel(int32_t column, int32_t row) const = 0;
    // Sets one pixel to 0xRRGGBB; off the surface it does nothing.
    virtual void PaintPixel(int32_t column, int32_t row, uint32_t rgb) = 0;
};

class IEventPump {
public:
    virtual ~IEventPump() = default;
    // Called once in every step, between the field evaluation and the move.
    // Handlers run here may change the scene under the run. Returns true if
    // any handler may have run.
    virtual bool PumpEvents() = 0;
};

// A pump for runs nobody watches.
class TNoEvents final : public IEventPump {
public:
    bool PumpEvents() override { return false; }
};

}  // namespace brovantik
