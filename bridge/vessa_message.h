#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// A message of the JSON envelope kept beside the text channel; nothing sends or receives through it yet.
struct VessaMessage {
  std::string name;
  nlohmann::json data = nlohmann::json::object();
  std::function<void(const nlohmann::json&)> callBack;
};

// An envelope received from the host.
struct MessageHandler {
  int32_t id = 0;
  std::string seq;
  std::string name;
  nlohmann::json data;

  // Throws on text that is not a JSON object of that form.
  static MessageHandler Deserialize(std::string_view text);
  // Answers this envelope ("seq": "end") through the message manager's text channel.
  void send(const nlohmann::json& data) const;
};
