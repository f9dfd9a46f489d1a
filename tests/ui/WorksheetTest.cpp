// Tests of the worksheet files, printing and examples in the window.
