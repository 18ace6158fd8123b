// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/Session.h"

#include <system_error>
#include <utility>

#include "base/FileReplace.h"

namespace pentro {

namespace {

// The same file whichever way its path is written; a path that cannot be resolved stands for
// itself.
std::filesystem::path Resolved(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::weakly_canonical(path, error);
  return error ? path.lexically_normal() : absolute;
}

}  // namespace

Session::Session() : blocks_(workspace_.Blocks(calc_.State(), engines_)) {}

void Session::SetPoll(PollCallback poll) {
  poll_ = poll;
  calc_.SetPoll(std::move(poll));
}

StatusReport Session::Load(const std::filesystem::path& path, StatusHost& host) {
  StatusReport report = LoadStatus(path, blocks_, host);
  if (report.fileRefused)
    refused_ = Resolved(path);
  else
    refused_.reset();
  return report;
}

SaveReport Session::Save(const std::filesystem::path& path, StatusHost& host) {
  SaveReport report;
  // A file that could not be read is kept beside the new one rather than written over.
  if (refused_ && *refused_ == Resolved(path)) {
    report.keptDamaged = KeepDamagedStatusFile(path);
    refused_.reset();
  }
  static_cast<StatusReport&>(report) = SaveStatus(path, blocks_, host);
  return report;
}

void Session::Reset(StatusHost& host) {
  ResetAll(blocks_, host);
}

}  // namespace pentro
