"""Zandor's own marks: the logo, the two pictures of the loading scene, and the application's icon."""
