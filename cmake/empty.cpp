// Keeps a layer library buildable while its folders add no sources of their own yet.
