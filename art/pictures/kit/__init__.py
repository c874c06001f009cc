"""What makes every picture look drawn by one hand.

palette     the colours, and how to lighten and darken them
shapes      outlines as path data: ovals, boxes, blobs, stars, tapers
svg         painting, placing, clipping, gradients and filters
look        the house style: ink outline, rounded shading, gloss, contact shadow
eyes        cartoon eyes and their moods
materials   wood, paper, grain and nails
lettering   Dosis as outlines, plain or as a title
raster      between SVG, Pillow and numpy

Everything is in points with y downwards, angles are in degrees clockwise, and light falls from the top left.
"""
