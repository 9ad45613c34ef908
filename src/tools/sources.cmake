# Find and HTML export
