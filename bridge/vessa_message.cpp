/*
 * Reads an envelope from JSON text and answers it with a reply that carries the same id and name.
 */
#include "bridge/vessa_message.h"

#include "bridge/vessa_message_manager.h"

MessageHandler MessageHandler::Deserialize(std::string_view text) {
  auto j = nlohmann::json::parse(text);
  MessageHandler m;
  m.id = j.at("id").get<int32_t>();
  m.seq = j.at("seq").get<std::string>();
  m.name = j.at("name").get<std::string>();
  m.data = j.at("data");
  return m;
}

void MessageHandler::send(const nlohmann::json& reply) const {
  // The ordered type writes the keys in insertion order; plain json would sort them by name.
  nlohmann::ordered_json j;
  j["id"] = id;
  j["seq"] = "end";
  j["name"] = name;
  j["data"] = reply;
  if (VessaMessageManager::Instance())
    VessaMessageManager::SendMessageToRN(std::string(VessaMessageManager::MessagePrefix) + j.dump(2));
}
