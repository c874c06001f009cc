"""Fire, explosions, smoke and night."""
