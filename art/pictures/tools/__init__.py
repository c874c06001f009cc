"""The player's tools: one module for each, with its portrait and its pictures at work.

A portrait fills about 100 by 100 points around the origin; `portraits.PORTRAITS` lists them all.
"""
