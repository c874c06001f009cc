"""Recipes for the effects: each takes a random generator and returns mono samples at any level."""
