// Filled by the render sources.
