/*
 * Registers the pet data table without a row function of its own.
 */
#include "data/pet_data.h"
#include "data/table/table_importers.h"

void RegisterPetDataImporters() { TableImporters::Register<PetDataTableAsset>(); }
