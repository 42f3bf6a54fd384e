/*
 * Changes two settings of a template, the name of its De Morgan equivalent and its external
 * reference. Each function asks the user, writes to `parts` only once an answer is accepted, and
 * returns whether it did so.
 */
#include "objecteditor/dialogs/template_settings.h"

#include "objecteditor/dialogs/dialog_parts.h"

namespace objecteditor {
namespace {

using namespace platform;

enum : int { kOk = 101, kCancel, kName };

const Item DEMORGAN = Column({Label("Template Name"), Edit(kName).Limit(79).AtLeast({320, 0}),
                              ButtonRow({OkButton(kOk), Button(kCancel, "Cancel", kOnEscape)})});

void DEMORGANDLGPROC(Dialog& dialog, const Event& event) {
  EndOnOkOrCancel(dialog, event, kOk, kCancel);
}

bool IsAcceptable(const std::string& name, LibraryAccess& library) {
  // An empty name needs no lookup, which is how an equivalent is removed.
  if (name.empty()) return true;
  const auto exists = library.Exists(LibraryObjectKind::TEMPLATE, name);
  // No value means the library could not answer, and the name is then refused without a question.
  // Only a definite "not there" leads to the confirmation.
  if (!exists) return false;
  return *exists ||
         library.User().Confirm(
             {"This template does not exist in the current Library.\n\rSave as DeMorgan anyway?",
              Icon::Stop, name});
}

}  // namespace

bool SetDeMorganEquivalent(TemplateParts& parts, LibraryAccess& library) {
  Dialog dialog(DialogStyle("Enter De Morgan Equivalent"), DEMORGAN, DEMORGANDLGPROC);
  dialog[kName].SetText(parts.demorgan_name);
  if (dialog.Run() != kConfirmed) return false;
  // Interned before the check, so that the library is asked about the very name that is stored.
  const std::string name = InternString(dialog[kName].Text());
  if (!IsAcceptable(name, library)) return false;
  parts.demorgan_name = name;
  return true;
}

bool SetExternalReference(TemplateParts& parts, User& user) {
  const auto file =
      user.ChooseFile({.title = "Select External Reference Filename",
                       .filters = {{"Kalverx for Windows", "*.w*"}, {"All (*.*)", "*.*"}},
                       .mode = FileRequest::kAnyName,
                       .name = parts.external_reference});
  if (file) parts.external_reference = InternString(*file);
  return file.has_value();
}

}  // namespace objecteditor
