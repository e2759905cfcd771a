// Report engine.
