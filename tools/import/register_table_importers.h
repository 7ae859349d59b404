#pragma once
// The CSV importers of every table family, for the data build and the tests of the import.

// Registers every family's importer with TableImporters; safe to call again.
void RegisterTableImporters();
