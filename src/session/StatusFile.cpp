// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/StatusFile.h"

#include <array>
#include <memory>
#include <optional>

#include "base/CheckedFields.h"
#include "base/Exceptions.h"
#include "base/FileReplace.h"
#include "base/FileSystemError.h"
#include "expr/CalcStateImage.h"
#include "linalg/LinStatusBlock.h"
#include "session/CompanionPicture.h"

namespace pentro {

namespace {

// The regression coefficients a0 .. a9, whose values make the polynomial vector.
constexpr int kFirstCoefficient = 179;
constexpr int kCoefficientCount = 10;

std::string CatalogueMessage(ErrorCode code) {
  return Error(code).Message();
}

// The polynomial vector that a loaded calculator state gives: one element for each defined
// coefficient, taken from a0 on; none leaves the vector's length and zeros it.
std::vector<Real80> PolynomialOf(const CalcState& calc) {
  int k = 0;
  for (int c = kFirstCoefficient; c < kFirstCoefficient + kCoefficientCount; ++c)
    if (calc.IsDefined(c)) ++k;
  std::vector<Real80> coefficients;
  for (int j = 0; j < k; ++j)
    coefficients.push_back(calc.Value(kFirstCoefficient + j));
  return coefficients;
}

// One load: the blocks, the host, what went wrong, and the state-read mark, which is set once
// everything before the data buffer is in effect.
class Load {
 public:
  Load(StatusBlocks& blocks, StatusHost& host) : blocks_(blocks), host_(host) {}

  // Steps before the file is read.
  void Start() {
    host_.ProcessPendingMessages();
    ResetAll(blocks_, host_);
  }

  // Reads the image; failures are recorded, never raised.
  void Read(std::span<const std::uint8_t> image) {
    Guarded([&] { ReadBlocks(image); });
    if (!report_.Ok()) report_.fileRefused = true;
  }

  // Loads the file at path, when it exists.
  void ReadFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::status(path, ec).type() == std::filesystem::file_type::not_found) return;
    std::vector<std::uint8_t> image;
    Guarded([&] { image = ReadFileBytes(path, kMaxStatusFileBytes); });
    if (!report_.Ok()) {
      report_.fileRefused = true;
      return;
    }
    Read(image);
    if (stateRead_) LoadPicture(CompanionPictureName(path), image);
  }

  // The picture goes with everything read before the data buffer, so a failure in the buffer
  // does not drop it: its flag would otherwise stay set over an empty canvas, and the next save
  // would write that canvas over the picture. A picture marked for another status file (a save
  // that ended between the two files, or a later one that failed to write its picture) is
  // refused as a missing one is.
  void LoadPicture(const std::optional<std::filesystem::path>& picture,
                   std::span<const std::uint8_t> status) {
    if (!blocks_.panel.GraphPresent) return;
    bool shown = false;
    if (picture) {
      try {
        const std::vector<std::uint8_t> bytes = ReadFileBytes(*picture, kMaxPictureBytes);
        shown = PictureBelongsTo(bytes, status) && host_.ShowPicture(bytes);
      } catch (const BaseException&) {
      }
    }
    if (!shown) {
      blocks_.panel.GraphPresent = false;
      Fail(CatalogueMessage(ErrorCode::ErrorReadingBmp));
    }
  }

  // Steps after the file: a reset when the failure came before the data buffer, then the
  // displays.
  StatusReport Finish() {
    if (!report_.Ok() && !stateRead_) ResetAll(blocks_, host_);
    host_.Changed(SessionChange::BufferChanged);
    host_.ApplySettings(blocks_.panel);
    host_.RefreshPanel();
    return std::move(report_);
  }

  bool StateRead() const { return stateRead_; }

 private:
  void Fail(const std::string& message) {
    report_.errors.push_back(message);
    host_.ShowError(message);
  }

  template <class F>
  void Guarded(F&& f) {
    try {
      f();
    } catch (const BaseException& e) {
      Fail(e.Message());
    } catch (const ShortRecord&) {
      Fail(FileSystemError::ReadBeyondEnd().Message());
    } catch (const std::exception& e) {
      Fail(e.what());
    }
  }

  void ReadBlocks(std::span<const std::uint8_t> image) {
    if (image.size() > kMaxStatusFileBytes) RefuseStatusFile();
    ByteReader in(image.data(), image.size());
    std::array<std::uint8_t, kStatusTag.size()> tag{};
    in.Raw(tag.data(), tag.size());
    const std::uint8_t flag = in.U8();
    if (std::string_view(reinterpret_cast<const char*>(tag.data()), tag.size()) != kStatusTag ||
        flag > kStatusFormatFlag)
      RefuseStatusFile();
    if (image.size() < kFixedStatusBytes) throw FileSystemError::ReadBeyondEnd();

    // Blocks 3 to 8 are read into copies and take effect together, so that a file refused on
    // the way leaves none of its records behind.
    TPanelState panel;
    ReadPanelState(in, panel);
    TGraphContext graph;
    ReadGraphContext(in, graph);
    TRootsRecord roots;
    ReadRootsRecord(in, roots);
    THexState hex;
    ReadHexState(in, hex);
    const std::unique_ptr<CalcState> calc = ReadCalcStateBlock(in);
    LinearAlgebra linear = blocks_.linear;
    ReadLinearAlgebraBlock(in, linear);
    const std::vector<Real80> polynomial = PolynomialOf(*calc);

    blocks_.panel = panel;
    blocks_.graph = graph;
    blocks_.roots = roots;
    blocks_.hex = hex;
    blocks_.calc = std::move(*calc);
    blocks_.linear = linear;
    blocks_.linear.SetPolynomial(polynomial);
    if (blocks_.seedRead) blocks_.seedRead(blocks_.calc.seed);
    host_.Changed(SessionChange::ObjectsLoaded);
    stateRead_ = true;

    try {
      if (in.Remaining() < static_cast<std::size_t>(TDataBuffer::kImageHeaderBytes))
        throw FileSystemError::ReadBeyondEnd();
      blocks_.buffer.ReadBufferImage(in);
      // A buffer block that ends before the file does holds too few points for the file.
      if (in.Remaining() != 0) RefuseStatusFile();
    } catch (...) {
      blocks_.buffer.EmptyBuffer();
      throw;
    }
  }

  StatusBlocks& blocks_;
  StatusHost& host_;
  StatusReport report_;
  bool stateRead_ = false;
};

// Tells the host of each step of writing file.
ReplaceStepHook StepsOf(StatusHost& host, const std::filesystem::path& file) {
  return [&host, file](ReplaceStep step) { host.BeforeWriteStep(file, step); };
}

// A picture without a mark beside a status file (an older version saved it) would pass for the
// picture of the file about to replace that one, were the save to end between the two files. It
// first gets the mark of the status file now there, with which it still loads (when there is
// none, the mark of no file). A picture that cannot be read or marked is left as it is.
void MarkUnmarkedPicture(const std::filesystem::path& status, const std::filesystem::path& picture,
                         StatusHost& host) {
  std::vector<std::uint8_t> bytes;
  std::vector<std::uint8_t> old;
  try {
    // Its header first: most pictures have their mark.
    if (PictureMark(ReadFileBytes(picture, kPictureHeaderBytes - 1)) != 0u) return;
    bytes = ReadFileBytes(picture, kMaxPictureBytes);
    if (bytes.size() > kMaxPictureBytes || PictureMark(bytes) != 0u) return;
    old = ReadFileBytes(status, kMaxStatusFileBytes);
  } catch (const BaseException&) {
    if (bytes.empty()) return;
  }
  MarkPicture(bytes, StatusMark(old));
  ReplaceFileContents(picture, bytes, StepsOf(host, picture));
}

// The message of a failed status file write.
std::string WriteFaultMessage(const FileWriteFault& fault) {
  if (fault.stage == FileWriteFault::Stage::Write)
    return CatalogueMessage(ErrorCode::ErrorWritingStatus);
  if (fault.stage == FileWriteFault::Stage::NotAFile)
    return CatalogueMessage(ErrorCode::ErrorOpeningFile);
  return FileSystemError::FromErrno(fault.error).Message();
}

}  // namespace

std::vector<std::uint8_t> StatusImage(StatusBlocks& blocks) {
  if (blocks.seedToWrite) blocks.calc.seed = blocks.seedToWrite();
  ByteWriter out;
  for (char c : kStatusTag)
    out.U8(static_cast<std::uint8_t>(c));
  out.U8(kStatusFormatFlag);
  WritePanelState(out, blocks.panel);
  WriteGraphContext(out, blocks.graph);
  WriteRootsRecord(out, blocks.roots);
  WriteHexState(out, blocks.hex);
  WriteCalcState(out, blocks.calc);
  WriteLinearAlgebraBlock(out, blocks.linear);
  blocks.buffer.WriteBufferImage(out);
  return out.Take();
}

StatusReport SaveStatus(const std::filesystem::path& path, StatusBlocks& blocks, StatusHost& host) {
  StatusReport report;
  const auto fail = [&](const std::string& message) {
    report.errors.push_back(message);
    host.ShowError(message);
  };
  // An edit text the line cannot take is reported; the rest of the state is saved all the same.
  try {
    host.StoreEdit();
  } catch (const BaseException& e) {
    fail(e.Message());
  }
  host.CollectSettings(blocks.panel);
  // The status file is replaced first, then the picture, which carries the new file's mark: a
  // save that ends between the two leaves the new file with a picture marked for another, which
  // the next load refuses, and a failing status file write leaves the old pair as it was.
  const std::vector<std::uint8_t> image = StatusImage(blocks);
  const std::optional<std::filesystem::path> picture = CompanionPictureName(path);
  if (blocks.panel.GraphPresent && picture) MarkUnmarkedPicture(path, *picture, host);
  if (const auto fault = ReplaceFileContents(path, image, StepsOf(host, path))) {
    fail(WriteFaultMessage(*fault));
    return report;
  }
  if (!blocks.panel.GraphPresent) return report;
  if (!picture) {
    fail(CatalogueMessage(ErrorCode::WriteError));
    return report;
  }
  try {
    std::optional<std::vector<std::uint8_t>> bytes = host.PictureImage();
    if (bytes && (!MarkPicture(*bytes, StatusMark(image)) ||
                  ReplaceFileContents(*picture, *bytes, StepsOf(host, *picture))))
      throw Error(ErrorCode::WriteError);
  } catch (const BaseException& e) {
    fail(e.Message());
  }
  return report;
}

StatusReport LoadStatus(const std::filesystem::path& path, StatusBlocks& blocks, StatusHost& host) {
  Load load(blocks, host);
  load.Start();
  load.ReadFile(path);
  return load.Finish();
}

StatusReport LoadStatusImage(std::span<const std::uint8_t> image, StatusBlocks& blocks,
                             StatusHost& host) {
  Load load(blocks, host);
  load.Start();
  load.Read(image);
  if (load.StateRead()) load.LoadPicture(std::nullopt, image);
  return load.Finish();
}

void ResetAll(StatusBlocks& blocks, StatusHost& host) {
  blocks.calc.ResetState();
  blocks.buffer.EmptyBuffer();
  TPanelState& p = blocks.panel;
  p.GraphPresent = false;
  p.IntegralInput.Entered = false;
  p.ZeroInput.Entered = false;
  p.SumInput.Entered = false;
  p.DerivativeInput.Entered = false;
  p.HistogramInput.Entered = false;
  p.GraphRange.Entered = false;
  p.ParamsCurrent = false;
  p.MultiSelection = 0;
  blocks.linear.SetPolynomial({});
  p.GraphShown = false;
  p.Operation = 0;
  blocks.linear.ClearValues();
  host.ClearPanels();
  host.RefreshPanel();
}

}  // namespace pentro
