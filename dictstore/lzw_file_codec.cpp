#include "dictstore/lzw_file_codec.h"

#include <cerrno>
#include <cstring>

namespace tevo {

namespace {

constexpr int64_t kDispatchInterval = 100000;
constexpr unsigned kReadFlags = CStdioFile::modeRead | CStdioFile::shareDenyNone | CStdioFile::typeBinary;
constexpr unsigned kCreateFlags =
    CStdioFile::modeCreate | CStdioFile::modeWrite | CStdioFile::shareExclusive | CStdioFile::typeBinary;

}  // namespace

bool CLzwFileCodec::OpenOutput(CStdioFile& output, const std::string& outputPath) {
  if (output.Open(outputPath, kCreateFlags)) return true;
  failure_ = output.Status();
  return false;
}

CLzwFileCodec::CLzwFileCodec()
    : inputBuffer_(new unsigned char[zpk::kIoBufferSize]), outputBuffer_(new unsigned char[zpk::kIoBufferSize]) {}

CLzwFileCodec::~CLzwFileCodec() { CloseFiles(); }

void CLzwFileCodec::SetInput(std::unique_ptr<CStdioFile> input) {
  ClearInputWindow();
  failure_ = FileStatus::Ok();
  input_ = std::move(input);
  inputPosition_ = 0;
  inputLength_ = 0;
  inputExhausted_ = false;
}

bool CLzwFileCodec::OpenInput(const std::string& inputPath) {
  inputPath_ = inputPath;
  auto input = std::make_unique<CStdioFile>();
  if (!input->Open(inputPath, kReadFlags)) {
    failure_ = input->Status();
    return false;
  }
  SetInput(std::move(input));
  return true;
}

void CLzwFileCodec::SetOutput(std::unique_ptr<CStdioFile> output) {
  output_ = std::move(output);
  outputLength_ = 0;
  outputFailed_ = false;
}

void CLzwFileCodec::CloseFiles() {
  ClearInputWindow();
  input_.reset();
  output_.reset();
}

// One read per refill; a short read means the file has ended, so it is
// not read again.
int CLzwFileCodec::GetByte() {
  if (IsAborted() || !input_) return -1;
  if (inputPosition_ == inputLength_) {
    if (inputExhausted_) return -1;
    inputLength_ = input_->Read(inputBuffer_.get(), zpk::kIoBufferSize);
    inputPosition_ = 0;
    if (inputLength_ < zpk::kIoBufferSize) inputExhausted_ = true;
    if (inputLength_ == 0) return -1;
  }
  return inputBuffer_[inputPosition_++];
}

// The bytes after the one returned now belong to the codec's window; the
// buffer is not refilled before the codec asks again.
int CLzwFileCodec::RefillInput() {
  const int byte = GetByte();
  if (byte >= 0) {
    SetInputWindow(inputBuffer_.get() + inputPosition_, inputBuffer_.get() + inputLength_);
    inputPosition_ = inputLength_;
  }
  return byte;
}

bool CLzwFileCodec::PutBytes(const unsigned char* bytes, size_t count) {
  if (dispatchHook_) {
    // Once for every multiple of the interval among the counts the run's
    // bytes are produced at, as byte-by-byte delivery would.
    const int64_t produced = BytesProduced();
    for (int64_t at = (produced + kDispatchInterval - 1) / kDispatchInterval * kDispatchInterval;
         at < produced + static_cast<int64_t>(count); at += kDispatchInterval)
      dispatchHook_();
  }
  if (!output_ || outputFailed_) return false;
  while (count > 0) {
    if (outputLength_ == 0 && count >= zpk::kIoBufferSize) {
      // A whole buffer's worth: written straight from the run, in the
      // same pieces the buffer would have been written in.
      if (output_->Write(bytes, zpk::kIoBufferSize) != zpk::kIoBufferSize) {
        outputFailed_ = true;
        failure_ = output_->Status();
        return false;
      }
      bytes += zpk::kIoBufferSize;
      count -= zpk::kIoBufferSize;
      continue;
    }
    const size_t room = zpk::kIoBufferSize - outputLength_;
    const size_t take = count < room ? count : room;
    std::memcpy(outputBuffer_.get() + outputLength_, bytes, take);
    outputLength_ += take;
    bytes += take;
    count -= take;
    if (outputLength_ == zpk::kIoBufferSize && !FinishOutput()) return false;
  }
  return true;
}

bool CLzwFileCodec::FinishOutput() {
  if (outputLength_ > 0) {
    if (!output_ || output_->Write(outputBuffer_.get(), outputLength_) != outputLength_) {
      outputFailed_ = true;
      if (output_) failure_ = output_->Status();
    }
    outputLength_ = 0;
  }
  return !outputFailed_;
}

int64_t CLzwFileCodec::Compress() {
  int64_t result = input_ ? CLzwCodec::Compress() : -1;
  if (!FinishOutput()) result = -1;
  CloseFiles();
  return result;
}

int64_t CLzwFileCodec::Expand() {
  int64_t result = input_ ? CLzwCodec::Expand() : -1;
  if (!FinishOutput()) result = -1;
  // Neither file failed and nobody stopped it: the code stream is broken.
  if (result < 0 && failure_.ok() && input_ && !IsAborted()) failure_ = FileStatus::Damaged(input_->GetFilePath());
  CloseFiles();
  return result;
}

// Input first, as in ExpandPathToFile: a package cannot replace its source.
int64_t CLzwFileCodec::CompressFiles(const std::string& inputPath, const std::string& outputPath) {
  auto output = std::make_unique<CStdioFile>();
  if (!OpenInput(inputPath) || !OpenOutput(*output, outputPath)) {
    CloseFiles();
    return -1;
  }
  unsigned char header[zpk::kHeaderSize];
  zpk::FillHeader(header);
  if (output->Write(header, sizeof header) != sizeof header) {
    failure_ = output->Status();
    CloseFiles();
    return -1;
  }
  SetOutput(std::move(output));
  const int64_t codeBytes = Compress();
  return codeBytes < 0 ? -1 : codeBytes + static_cast<int64_t>(zpk::kHeaderSize);
}

int64_t CLzwFileCodec::ExpandToFile(std::unique_ptr<CStdioFile> output) {
  if (!output || !output->IsOpen()) {
    CloseFiles();
    return -1;
  }
  SetOutput(std::move(output));
  return Expand();
}

int64_t CLzwFileCodec::ExpandPathToFile(const std::string& inputPath, std::unique_ptr<CStdioFile> output) {
  if (!OpenInput(inputPath)) return -1;
  return ExpandFiles(std::move(input_), std::move(output));
}

// The input is opened first: its share lock then keeps the output from
// being created over it (same path), which would empty the package.
int64_t CLzwFileCodec::ExpandPathToFile(const std::string& inputPath, const std::string& outputPath) {
  auto output = std::make_unique<CStdioFile>();
  if (!OpenInput(inputPath) || !OpenOutput(*output, outputPath)) {
    CloseFiles();
    return -1;
  }
  return ExpandFiles(std::move(input_), std::move(output));
}

// The code stream starts after the header; the header itself is never read.
int64_t CLzwFileCodec::ExpandFiles(std::unique_ptr<CStdioFile> input, std::unique_ptr<CStdioFile> output) {
  const auto streamStart = static_cast<int64_t>(zpk::kHeaderSize);
  if (!input || input->Seek(streamStart, CStdioFile::begin) != streamStart || !output) {
    CloseFiles();
    return -1;
  }
  // A pipe or terminal has no start to go back to and is written as it is.
  const int64_t outputStart = output->SeekToBegin();
  if (outputStart != 0 && !(outputStart < 0 && errno == ESPIPE)) {
    failure_ = FileStatus::Failed(output->GetFilePath(), errno);
    CloseFiles();
    return -1;
  }
  SetInput(std::move(input));
  return ExpandToFile(std::move(output));
}

}  // namespace tevo
