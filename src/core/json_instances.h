#pragma once
// nlohmann's two document types (json over std::map, ordered_json over ordered_map) with their
// parser, lexer and serializer are compiled once, in json_instances.cpp and
// ordered_json_instances.cpp, instead of again in every unit that parses or prints a document.
// Every unit of the library, the tools and the tests reads this through its precompiled header.
#include <nlohmann/json.hpp>
#include <string>

// The inputs parsed from: a std::string, a C string or string_view, and a stream.
#define RPG_JSON_INSTANCES(KEYWORD, OBJECT)                                                                  \
  KEYWORD template class nlohmann::basic_json<OBJECT>;                                                       \
  KEYWORD template class nlohmann::detail::serializer<nlohmann::basic_json<OBJECT>>;                         \
  KEYWORD template class nlohmann::detail::json_sax_dom_parser<nlohmann::basic_json<OBJECT>>;                \
  KEYWORD template class nlohmann::detail::json_sax_dom_callback_parser<nlohmann::basic_json<OBJECT>>;       \
  KEYWORD template class nlohmann::detail::lexer<nlohmann::basic_json<OBJECT>,                               \
                                                 nlohmann::detail::iterator_input_adapter<std::string::const_iterator>>; \
  KEYWORD template class nlohmann::detail::parser<nlohmann::basic_json<OBJECT>,                              \
                                                  nlohmann::detail::iterator_input_adapter<std::string::const_iterator>>; \
  KEYWORD template class nlohmann::detail::lexer<nlohmann::basic_json<OBJECT>,                               \
                                                 nlohmann::detail::iterator_input_adapter<const char*>>;     \
  KEYWORD template class nlohmann::detail::parser<nlohmann::basic_json<OBJECT>,                              \
                                                  nlohmann::detail::iterator_input_adapter<const char*>>;    \
  KEYWORD template class nlohmann::detail::lexer<nlohmann::basic_json<OBJECT>, nlohmann::detail::input_stream_adapter>; \
  KEYWORD template class nlohmann::detail::parser<nlohmann::basic_json<OBJECT>, nlohmann::detail::input_stream_adapter>;

RPG_JSON_INSTANCES(extern, std::map)
RPG_JSON_INSTANCES(extern, nlohmann::ordered_map)
