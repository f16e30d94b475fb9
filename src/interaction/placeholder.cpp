// Filled by the interaction sources.
