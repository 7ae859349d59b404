/*
 * Supplies the single explicit instantiation of the list template that the header declares extern.
 */
#include "ui/windows/growth/ui_scroll_list_item_my_title.h"

template class UI::InfinityScrollRect<ListItemMyTitle, ListItemMyTitle::Context, PoolListItemMyTitle>;
