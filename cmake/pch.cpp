// Compiles the shared precompiled header once for every target that reuses it.
