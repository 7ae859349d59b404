// Every family's importer is registered before any test imports a CSV text.
#include "data/table/table_importers.h"
#include "data/table_test_support.h"
#include "tools/import/register_table_importers.h"

namespace {

const bool kImportersRegistered = [] {
  RegisterTableImporters();
  TableImporters::Register<table_test::TestRowAsset>();
  return true;
}();

}  // namespace
