"""The pieces of data/make-dictionaries: sources, their parsers, the rules
that decide what belongs to agriculture, and the writer of the packages."""
