// Grid control.
