/*
 * Registers the two bad-word tables, the general and the chat one.
 */
#include "data/table/table_importers.h"
#include "net/badword_table.h"

void RegisterBadwordImporters() {
  TableImporters::Register<BadwordTableInAsset>();
  TableImporters::Register<BadwordChatTableInAsset>();
}
