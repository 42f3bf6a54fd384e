/*
 * Holds a conversation in lines: questions and prompts go to the error stream and replies come
 * from the input stream, so the output stream carries only the text of a viewed file. Ask and
 * ChooseFile both read through Prompt, whose empty result means that no line could be read.
 */
#include "platform/desktop/console_user.h"

#include <istream>
#include <ostream>

#include "platform/desktop/chosen_file.h"
#include "platform/desktop/text_viewer.h"
#include "platform/system/text.h"

namespace platform {

void ConsoleUser::Tell(const Message& message) {
  if (!message.caption.empty()) errors_ << message.caption << ": ";
  errors_ << TrimRight(message.text, "\r\n") << std::endl;
}

bool ConsoleUser::Confirm(const Message& question) { return Ask(question) == Answer::Yes; }

Answer ConsoleUser::Ask(const Message& question) {
  Tell(question);
  // Any other reply, an empty line included, prompts again. Cancel comes only from the end of
  // input, and Confirm turns it into false.
  while (const auto line = Prompt("[y/n] ")) {
    if (StartsWithNoCase(Trim(*line), "y")) return Answer::Yes;
    if (StartsWithNoCase(Trim(*line), "n")) return Answer::No;
  }
  return Answer::Cancel;
}

std::optional<std::string> ConsoleUser::ChooseFile(const FileRequest& request) {
  const auto path = Prompt(request.title + ": ");
  if (!path || path->empty()) return std::nullopt;
  return TakeChosenFile(*path);
}

Result<void, StartError> ConsoleUser::View(std::string_view path) {
  if (HasOwnViewer()) return StartViewer(path);
  const auto text = ReadFile(path);
  if (!text) return kProgramNotFound;
  if (!(out_ << *text << std::flush)) return kStartFailed;
  return {};
}

std::optional<std::string> ConsoleUser::Prompt(std::string_view prompt) {
  errors_ << prompt << std::flush;
  std::string line;
  if (std::getline(in_, line)) return std::string(TrimRight(line, "\r"));
  // Ends the line that the prompt left open.
  errors_ << std::endl;
  return std::nullopt;
}

}  // namespace platform
