#pragma once
// The one copy of a channel kept for a key where a template names only the key: one per key and
// type for the whole run, shared by every caller that names it. A raising copy leaves the listener
// list to the listeners' copy of the key; an enabled copy becomes the key's main copy, which holds
// the list (and a store's state) for every copy.
#include <map>
#include <string>

template <class TChannel>
TChannel* KeptChannelOf(const std::string& key, bool enabled = false) {
  static auto* channels = new std::map<std::string, TChannel*>();  // for the whole run
  TChannel*& channel = (*channels)[key];
  if (channel == nullptr) {
    channel = new TChannel();  // for the whole run
    channel->key = key;
    channel->name = key;
    if (enabled) channel->OnEnable();
  }
  return channel;
}
