#pragma once
// Hands the main window the trait catalogue: the entries its trait lists show,
// the loader behind "Load Traits File", and its pick lists as the lists the
// loader fills (those of whichever main window is loaded).
void registerTraitCatalogueWindowParts();
