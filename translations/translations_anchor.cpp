// Anchor translation unit of the catalogue library; the catalogues themselves are generated.
