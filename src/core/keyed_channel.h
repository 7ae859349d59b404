#pragma once
// The copy of a channel that code raises where a template names only the channel's key: one per key
// and type for the whole run, shared by every caller that names it. It only raises; the listeners'
// copy of the key (the main one) holds the listener list.
#include <map>
#include <string>

template <class TChannel>
TChannel* RaiseChannelOf(const std::string& key) {
  static auto* channels = new std::map<std::string, TChannel*>();  // for the whole run
  TChannel*& channel = (*channels)[key];
  if (channel == nullptr) {
    channel = new TChannel();  // for the whole run
    channel->key = key;
    channel->name = key;
  }
  return channel;
}
