// Data files: where they are found, and what comes of damaged ones.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <random>

#include "platform/palette_ports.h"
#include "platform/runtime_error.h"
#include "shared/palette_file.h"
#include "shared/tiled_picture.h"
#include "tests/support/effects.h"
#include "tests/support/test_data.h"

namespace {

namespace fs = std::filesystem;

// The name "both" exists in each folder with a different byte, so the value read tells which
// folder was used.
TEST(Disk, LooksInTheCurrentFolderFirstAndCreatesNothing) {
  ScriptedPc pc;
  pc.current_folder.Write("both", {1});
  pc.program_folder.Write("both", {2});
  pc.program_folder.Write("shipped", {3});
  Disk& disk = pc.machine.disk();
  EXPECT_EQ(disk.Open("both").ReadNextByte(), 1);
  EXPECT_EQ(disk.Open("shipped").ReadNextByte(), 3);
  EXPECT_EQ(pc.errors.str(), "");

  EXPECT_EQ(disk.Open("lost").ReadNextByte(), 0);
  EXPECT_EQ(disk.Open("lost").ReadByteAt(9), 0);
  // The missing file was opened twice above, yet the message may appear only once.
  EXPECT_EQ(pc.errors.str(), "lost: not found, read as empty\n");
  EXPECT_FALSE(fs::exists(pc.current_folder.path() / "lost"));
}

// Permissions do not bind root, so root is somebody else for the length of these tests.
class DiskPermissions : public testing::Test {
 protected:
  // Only the effective user changes. The real user stays root, which is what lets TearDown switch
  // back. For anyone else nothing happens here, and TearDown sets the user that is already in
  // force.
  void SetUp() override {
    constexpr uid_t kNobody = 65534;
    if (user_ == 0 && seteuid(kNobody) != 0) GTEST_SKIP() << "root cannot become another user";
  }
  void TearDown() override { EXPECT_EQ(seteuid(user_), 0); }

 private:
  // Read when the fixture is constructed, before SetUp changes the effective user.
  const uid_t user_ = geteuid();
};

TEST_F(DiskPermissions, ALockedCurrentFolderIsPassedOverButALockedFileIsAnError) {
  ScriptedPc pc;
  const fs::path& current = pc.current_folder.path();
  const TemporaryFolder elsewhere;
  // Each name also exists in the program folder, so an exception below shows that the disk did not
  // quietly fall back on that copy.
  for (const char* name : {"shipped", "locked", "link"}) pc.program_folder.Write(name, {3});
  pc.current_folder.Write("locked", {1});
  // The link leads into a folder that is locked below, so opening it is refused before anyone can
  // tell whether its target exists.
  fs::create_symlink(elsewhere.path() / "file", current / "link");
  Disk& disk = pc.machine.disk();

  // The locks go from the inside out: once the current folder itself is closed, the file in it can
  // no longer be reached to change its permissions.
  fs::permissions(current / "locked", fs::perms::none);
  fs::permissions(elsewhere.path(), fs::perms::none);
  EXPECT_THROW(disk.Open("locked"), RuntimeError);
  EXPECT_THROW(disk.Open("link"), RuntimeError);

  // Now nothing in the current folder can be looked up. That counts as not found there, and the
  // search goes on to the program folder without a message.
  fs::permissions(current, fs::perms::none);
  EXPECT_NO_THROW(EXPECT_EQ(disk.Open("shipped").ReadNextByte(), 3));
  EXPECT_EQ(pc.errors.str(), "");

  // With both folders closed the file must not pass for a missing one, which would read as empty;
  // it is an error.
  fs::permissions(pc.program_folder.path(), fs::perms::none);
  EXPECT_THROW(disk.Open("shipped"), RuntimeError);

  // Without these rights the contents of the folders could not be deleted afterwards.
  for (const fs::path& folder : {current, elsewhere.path(), pc.program_folder.path()}) {
    fs::permissions(folder, fs::perms::owner_all);
  }
}

TEST(Loaders, ShortFilesAreFilledUpWithZeros) {
  ScriptedPc pc;
  // The same five bytes serve as a palette and as a picture. As a palette they are 2, 2, 7 and 9,
  // 200, with a 0 filled in; a component keeps six bits, so 200 comes back as 200 - 192 = 8. As a
  // picture they are a size of 2 by 2 and the pixels 7, 9 and 200, the fourth being filled in as
  // 0.
  pc.current_folder.Write("p", {2, 2, 7, 9, 200});
  LoadPalette(pc.machine, "p");
  EXPECT_EQ(ReadPalette(pc.machine), (Palette{{{2, 2, 7}, {9, 8, 0}}}));

  const TiledPicture picture(pc.machine, "p");
  EXPECT_EQ((std::array{picture(0, 0), picture(1, 0), picture(0, 1), picture(1, 1)}),
            (std::array{7, 9, 200, 0}));
  // The picture repeats in both directions, to the left of 0 as well: -2001 falls on column 1 and
  // 2000 on row 0, where the pixel is 9.
  EXPECT_EQ(picture(-2001, 2000), 9);
}

TEST(RuntimeError, IsReportedLegiblyAndGivesExitCode1) {
  // Either side being 0 makes a picture empty. 255 by 128 is one row more than the 255 by 127 that
  // the damaged-data test below accepts.
  const struct {
    Bytes picture;
    std::string error;
    bool window_closed;
  } cases[] = {
      {{0, 5}, "Empty picture", false},
      {{5, 0}, "Empty picture", true},
      {{255, 128}, "Subscript out of range", false},
  };
  for (const auto& test : cases) {
    ScriptedPc pc;
    // An empty palette file reads as zeros, which is black throughout. The message can be seen
    // only if the program sets a visible colour again, and the search for a white pixel below
    // checks that.
    pc.current_folder.Write("rarav.pal", {});
    pc.current_folder.Write("rarav.spr", test.picture);
    std::string screen;
    bool legible = false;
    pc.on_refresh = [&](const ScreenImage& image) {
      screen = pc.machine.console().Transcript();
      legible = std::ranges::any_of(
          image.pixels, [&](Pixel pixel) { return image.PaletteAt(0)[pixel] == kWhite; });
      // The message waits for a key. After three refreshes the test either presses one or closes
      // the window, and the exit code and the error text must be the same both ways.
      if (pc.refreshes < 3) return;
      if (test.window_closed) throw SwitchedOff();
      pc.Type(" ");
    };
    pc.keys_at_look[1] = "0\r";

    EXPECT_EQ(pc.Run("TWIRLS"), 1);
    EXPECT_EQ(pc.errors.str(), "TWIRLS: " + test.error + ": rarav.spr\n");
    EXPECT_TRUE(screen.starts_with('\n' + test.error + " in module TWIRLS")) << screen;
    EXPECT_TRUE(screen.ends_with("\nHit any key to return to system\n")) << screen;
    EXPECT_TRUE(legible);
  }
}

// One file that an effect reads. needs_pixels marks those without which the effect cannot run:
// when such a file is missing or empty it is an error, while the others are then read as zeros.
struct Reader {
  std::string effect;
  std::string file;
  bool needs_pixels = false;
};

const Reader kReaders[] = {
    {"GYROSCAN", "rarav.pal"},          {"GYROSCAN", "rarav.spr", true},
    {"LENSPIN", "rarav.spr", true},     {"TWIRLS", "rarav.spr", true},
    {"KALEIDOS", "rarav.spr", true},    {"GOOWARPS", "plasmnew.pal"},
    {"RIPPLERS", "distort.spr"},        {"WOBBLERS", "distort.spr"},
    {"SHOWREEL_5", "rarav0.pal"},       {"SHOWREEL_5", "rarav0.spr", true},
    {"ORBITALS_balls", "tinyfont.fnt"}, {"ORBITALS_balls", "balls.pal"},
    {"ORBITALS_balls", "ball.spr"},     {"ORBITALS_balls", "star.spr"},
};

// The header stays in front and random bytes follow up to 40,000, enough for the 32,385 pixels of
// a 255 by 127 picture. The seed is fixed, so a failure can be repeated.
Bytes RandomBytes(Bytes header, unsigned seed) {
  std::mt19937 random(seed);
  while (header.size() < 40'000) header.push_back(random());
  return header;
}

using DamagedData = testing::TestWithParam<Reader>;

TEST_P(DamagedData, GivesAPictureOrAClearError) {
  const Reader& reader = GetParam();
  const bool is_sprite = reader.file == "ball.spr" || reader.file == "star.spr";
  // This decides the case "all ones", whose size reads as 255 by 255, or 65,025 pixels: too many
  // for a picture or the font, but harmless for palettes and the two sprites.
  const bool has_size_limit = !reader.file.ends_with(".pal") && !is_sprite;

  using Damage = std::function<void(const TemporaryFolder&, const fs::path&)>;
  // The bytes are captured by value because the function returned here outlives the parameter.
  const auto content = [](Bytes bytes) -> Damage {
    return [=](const TemporaryFolder& folder, const fs::path& file) { folder.Write(file, bytes); };
  };
  // Cutting a file to 9 bytes keeps its size bytes, and the rest reads as zeros, so that is no
  // error. The huge file is the good one with zeros added, of which only the beginning matters.
  const struct {
    const char* name;
    Damage damage;
    bool fails;
  } cases[] = {
      {"missing", [](auto&, auto& file) { fs::remove(file); }, reader.needs_pixels},
      {"empty", content({}), reader.needs_pixels},
      {"cut short", [](auto&, auto& file) { fs::resize_file(file, 9); }, false},
      {"huge", [](auto&, auto& file) { fs::resize_file(file, 5'000'000'000); }, false},
      {"smallest", content({1, 1, 1, 1}), false},
      {"random, widest", content(RandomBytes({255, 127}, 1)), false},
      {"random, tallest", content(RandomBytes({127, 255, 127}, 2)), false},
      {"all ones", content(Bytes(70'000, 255)), has_size_limit},
      {"a directory", [](auto&, auto& file) { fs::remove(file), fs::create_directory(file); },
       true},
  };
  for (const auto& [name, damage, fails] : cases) {
    SCOPED_TRACE(name);
    ScriptedPc pc;
    // All files are written intact first, so the damage that follows is the only thing wrong in
    // the run.
    WriteTestData(pc);
    damage(pc.current_folder, pc.current_folder.path() / reader.file);

    // ORBITALS runs through all its figures, now with balls and now with stars.
    const bool is_orbitals = reader.effect == "ORBITALS_balls";
    const int exit_code = RunEffect(pc, FindEffect(reader.effect), [&](int frame) {
      if (is_orbitals && frame % 7 == 0) pc.Type(" ");
      return frame < (is_orbitals ? 600 : 100);
    });
    // The flag compares as a number: true is 1, the exit code of a runtime error, and false is 0.
    EXPECT_EQ(exit_code, fails);
    if (fails) {
      EXPECT_TRUE(pc.errors.str().ends_with(": " + reader.file + '\n')) << pc.errors.str();
    }
  }
}

// Test names may hold only letters, digits and underscores, so the point in a file name is
// replaced: SHOWREEL_5_rarav0_pal.
INSTANTIATE_TEST_SUITE_P(, DamagedData, testing::ValuesIn(kReaders), [](const auto& info) {
  std::string name = info.param.effect + '_' + info.param.file;
  std::ranges::replace(name, '.', '_');
  return name;
});

}  // namespace
