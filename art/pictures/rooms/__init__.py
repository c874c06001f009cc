"""The floors and everything that stands on them. Floors stay calm, so that the bugs stand out."""
