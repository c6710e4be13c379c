// CEncrypticFile: a file whose bytes are kept scrambled on disk while its
// users read and write plain bytes. The scrambling is a byte-wise XOR, so
// one operation both scrambles and unscrambles; a byte's disk value depends
// only on its value, the mode and (mode 2) its offset in the file.
//
// Mode 0 stores bytes plain (index files), mode 1 XORs every byte with one
// key byte (the user dictionary), mode 2 XORs the byte at offset p with a
// key drawn from a 256-byte table by p's low 16 bits (delivered
// dictionaries). The class keeps its own position counter; every user seeks
// before its first transfer on a newly opened file.
#pragma once

#include <cstdint>

#include "dictstore/vector_reach.h"
#include "platform/std_file.h"

namespace tevo {

enum ScrambleMode : int32_t { kScramblePlain = 0, kScrambleKeyByte = 1, kScramblePositionTable = 2 };

class CEncrypticFile : public CStdioFile {
 public:
  CEncrypticFile() { SetScrambleMode(kScramblePlain); }

  void SetScrambleMode(int32_t mode);
  int32_t GetScrambleMode() const { return scrambleMode_; }
  uint32_t GetPositionCounter() const { return positionCounter_; }

  int64_t Seek(int64_t offset, SeekPosition from) override;
  size_t Read(void* buffer, size_t count) override;
  size_t Write(const void* buffer, size_t count) override;

  // XORs count bytes that lie at file offset position (modes 1 and 2;
  // mode 0 leaves them alone).
  void Scramble(unsigned char* bytes, size_t count, uint32_t position) const;

  // The keys of the kKeyRunLength bytes at file offsets position,
  // position + 1, ...: XORing a stored byte with its key gives the plain
  // byte (all zero in mode 0). For passes that read the stored bytes
  // directly and unscramble only what they use.
  static constexpr size_t kKeyRunLength = reach::kKeyRunLength;
  const unsigned char* KeyRun(uint32_t position) const { return keyRuns_ + (position & keyRunMask_); }

  // out[i] = bytes[i] ^ keys[i] for count bytes (out may be bytes): with
  // a key run, the plain bytes of stored ones or the other way round.
  static void XorBytes(const unsigned char* bytes, const unsigned char* keys, size_t count, unsigned char* out);

  // The key of mode 2 for file offset p.
  static unsigned char PositionKey(uint32_t position);

 private:
  int32_t scrambleMode_ = kScramblePlain;
  // KeyRun's source: the mode's keys, indexed by the offset's low 16 bits
  // in mode 2 and the same for every offset otherwise.
  const unsigned char* keyRuns_ = nullptr;
  uint32_t keyRunMask_ = 0;
  unsigned char keyByte_ = KeyByte();
  uint32_t positionCounter_ = 0;

  static unsigned char KeyByte();
};

}  // namespace tevo
