// Main window: placeholder.
