// The PC that the programs are written for, and all that they see of the world.
//
// It has a speed of its own. Its time moves only when a program deals with it: a port access, a
// key test, a wait. Stores to video memory are counted and charged on the next such occasion, so
// time never moves, and no picture is taken, in the middle of a frame.
#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>

#include "platform/disk.h"
#include "platform/host.h"
#include "platform/key.h"
#include "platform/logical_window.h"
#include "platform/machine_time.h"
#include "platform/ports.h"
#include "platform/random_generator.h"
#include "platform/sound_blaster.h"
#include "platform/text_console.h"
#include "platform/vga.h"

class Machine {
 public:
  Machine(Host& host, Disk disk) : host_(host), disk_(std::move(disk)) {}
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  VideoMemory& video() { return vga_.memory(); }
  TextConsole& console() { return console_; }
  RandomGenerator& random() { return random_; }
  Disk& disk() { return disk_; }

  // Resets the screen, palette, console and logical window, unless the mode is set already.
  void SetDisplayMode(DisplayMode mode);

  int ReadPort(Port port);
  void WritePort(Port port, int value);

  // Takes the oldest waiting key, if any. It returns at most 100 times a second, which sets the
  // speed of every frame loop that does not wait for the retrace.
  std::optional<Key> PollKey();
  // PollKey for programs that act on letters: the key's character, as a capital, or else 0.
  char PollCommand() { return PollKey().value_or(Key{}).Capital(); }
  // Takes the oldest waiting key, or waits for one.
  Key ReadKey();
  // Waits for a new key press, not for one that is waiting already, and leaves it waiting. The
  // machine runs ahead of the speaker, so the wait begins only when a sound has been heard out.
  void WaitForKey(std::optional<std::chrono::seconds> limit = std::nullopt);

  // Seconds since midnight, with hundredths, in steps of about 55 ms.
  float ReadTimeOfDay();

  // A point off the screen is not plotted, and reads as -1.
  void PlotPixel(int x, int y, int colour);
  int ReadPixel(int x, int y);

  // Without a logical window, logical points are pixels.
  void SetLogicalWindow(const LogicalWindow& window) { window_ = window; }
  void PlotPixel(LogicalPoint point, int colour);

  // The one piece of arithmetic that takes this PC long enough for a user to notice.
  double Tangent(double radians);

  // Returns when all that was sent to the sound card has been heard.
  void FinishSound();

 private:
  void ChargeStores();
  void Owe(MachineTime cost);
  void Pass(MachineTime cost);
  void AdvanceTo(MachineTime moment);
  void Refresh();
  void CollectKeys();
  Key TakeKey();
  MachineTime NextStatusChange(Port port) const;

  Host& host_;
  Disk disk_;
  Vga vga_;
  TextConsole console_{vga_.memory()};
  std::optional<SoundBlaster> sound_card_;
  RandomGenerator random_;
  std::optional<LogicalWindow> window_;
  std::deque<Key> keys_;

  MachineTime now_{0};
  MachineTime owed_{0};
  MachineTime next_key_test_{0};
  std::optional<Port> polled_port_;  // Set while a read of it is the last thing that took time.
};
