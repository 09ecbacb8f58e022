// The input and output ports at which the PC's cards answer.
#pragma once

enum class Port {
  kDspReset = 0x226,
  kDspRead = 0x22A,
  kDspWrite = 0x22C,  // Gives the card's status when read.
  kDacReadIndex = 0x3C7,
  kDacWriteIndex = 0x3C8,
  kDacData = 0x3C9,
  kCrtcIndex = 0x3D4,
  kCrtcData = 0x3D5,
  kInputStatus = 0x3DA,
};

inline constexpr int kUnansweredRead = 0xFF;

inline constexpr int kRetraceBit = 0x08;            // Of kInputStatus.
inline constexpr int kMaximumScanLineRegister = 9;  // For kCrtcIndex.

inline constexpr int kDspReady = 0xAA;         // At kDspRead, after a reset.
inline constexpr int kDspBusyBit = 0x80;       // Of the status at kDspWrite.
inline constexpr int kDspDirectOutput = 0x10;  // A command: the next byte is a sample.
