/*
 * Registers the select box table without a row function of its own.
 */
#include "data/table/table_importers.h"
#include "model/items/select_box_info.h"

void RegisterSelectBoxImporters() { TableImporters::Register<SelectBoxTableInAsset>(); }
