// Filled by the texgen sources.
