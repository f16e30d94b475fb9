// Filled by the gl sources.
