"""One module for each skin, with a function for each type of warrior that returns its rig."""
