// CLzwFileCodec: the LZW codec between files, which makes packages (file ->
// package with its 36-byte header) and expands them (package -> file).
//
// Input and output go through buffers of zpk::kIoBufferSize bytes, owned
// by the codec: the files are read and written that much at a time. The
// codec owns the input and output file objects while they are set and
// closes and releases both when an operation ends, successfully or not.
// Results: a byte count (>= 0) on success, -1 on failure (a file that
// cannot be opened, a damaged code stream, a failed write, an abort). A
// failed expansion leaves what was written so far in the output file.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "dictstore/lzw_codec.h"
#include "platform/std_file.h"

namespace tevo {

class CLzwFileCodec : public CLzwCodec {
 public:
  // Called on the codec's thread whenever the count of bytes produced is a
  // multiple of 100000 (including 0), so that a window on that thread can
  // handle what is already queued. It must not block.
  using DispatchHook = std::function<void()>;

  CLzwFileCodec();
  ~CLzwFileCodec() override;

  int GetByte() override;
  // Lends the codec the rest of the input buffer after the byte it
  // returns. A subclass that overrides GetByte must override this too.
  int RefillInput() override;
  // The codec delivers its output in runs (PutBytes); a single byte is a
  // run of one.
  bool PutByte(int byte) override {
    const unsigned char one = static_cast<unsigned char>(byte);
    return PutBytes(&one, 1);
  }
  bool PutBytes(const unsigned char* bytes, size_t count) override;
  // Both write out the output buffer and close the files afterwards.
  int64_t Compress() override;
  int64_t Expand() override;

  // Makes the package outputPath (header, then code stream) from the file
  // inputPath. Returns the size of the package written.
  int64_t CompressFiles(const std::string& inputPath, const std::string& outputPath);
  // Expands the input already set, from its current position, into output.
  int64_t ExpandToFile(std::unique_ptr<CStdioFile> output);
  // Expands the package at inputPath into output (or a file created at
  // outputPath).
  int64_t ExpandPathToFile(const std::string& inputPath, std::unique_ptr<CStdioFile> output);
  int64_t ExpandPathToFile(const std::string& inputPath, const std::string& outputPath);
  // Expands the package input into output, writing output from its start.
  int64_t ExpandFiles(std::unique_ptr<CStdioFile> input, std::unique_ptr<CStdioFile> output);

  void SetDispatchHook(DispatchHook hook) { dispatchHook_ = std::move(hook); }
  const std::string& InputPath() const { return inputPath_; }
  // Why the last operation that returned -1 failed: the input or output
  // file's error, or the input marked damaged (a broken code stream). Ok
  // after an abort.
  const FileStatus& Failure() const { return failure_; }

 protected:
  // Takes ownership of an open input file and empties the input buffer.
  void SetInput(std::unique_ptr<CStdioFile> input);
  // Takes ownership of an open output file and empties the output buffer.
  void SetOutput(std::unique_ptr<CStdioFile> output);
  // Opens inputPath read-only as the input; false if it cannot be opened.
  bool OpenInput(const std::string& inputPath);
  // Creates outputPath into `output`; false (the cause kept) if it cannot.
  bool OpenOutput(CStdioFile& output, const std::string& outputPath);
  bool HasInput() const { return input_ != nullptr; }
  CStdioFile* Input() { return input_.get(); }
  // Delivers whatever output is still buffered; false if that failed.
  virtual bool FinishOutput();
  void CloseFiles();

 private:
  std::string inputPath_;
  std::unique_ptr<CStdioFile> input_;
  std::unique_ptr<CStdioFile> output_;
  DispatchHook dispatchHook_;

  std::unique_ptr<unsigned char[]> inputBuffer_;
  size_t inputPosition_ = 0;
  size_t inputLength_ = 0;
  bool inputExhausted_ = false;

  std::unique_ptr<unsigned char[]> outputBuffer_;
  size_t outputLength_ = 0;
  bool outputFailed_ = false;
  FileStatus failure_;
};

}  // namespace tevo
