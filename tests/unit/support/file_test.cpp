/*
 * Exercises the file wrapper through real files, devices and pipes: opening by mode number,
 * reading, writing, seeking and closing. Calls return either a count or a status code, and the two
 * can be the same number, so tests check status() or ok() beside the result. Failed whole-file
 * reads must also empty the caller's text. Several tests rely on Linux paths such as /proc and
 * /dev/full to provoke failures that ordinary files don't give, and skip when some of these can't
 * be opened.
 */
#include "support/file.hpp"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>

#include "support/mem.hpp"
#include "harness/temp_dir.hpp"

using support::File;

namespace {

// A failed read is recorded as a test failure but doesn't stop the test; the caller then compares
// whatever text came back.
std::string contents(const std::string& path) {
  std::string text;
  EXPECT_EQ(support::read_file(path.c_str(), text), support::kFileOk) << path;
  return text;
}

// What each open mode does with an existing and with a missing file.
struct ModeCase {
  int32_t mode;
  bool opens_existing;
  bool creates_missing;
  bool readable;
  bool writable;
  const char* after_writing_x;  // the existing file "old" after writing "x"
};

// Mode 3 neither truncates nor creates, so writing x at offset 0 turns old into xld, whereas modes
// 2 and 5 append. Modes 6 and 7 refuse an existing file, so their last column is never read.
const ModeCase kModes[] = {
    {0, true, false, true, false, "old"},
    {1, true, true, false, true, "x"},
    {2, true, true, false, true, "oldx"},
    {3, true, false, true, true, "xld"},
    {4, true, true, true, true, "x"},
    {5, true, true, true, true, "oldx"},
    {6, false, true, false, true, nullptr},
    {7, false, true, true, true, nullptr},
    {42, true, false, true, false, "old"},  // unknown modes read
    {-1, true, false, true, false, "old"},
};

TEST(File, OpenModesFollowTheTable) {
  for (const ModeCase& c : kModes) {
    SCOPED_TRACE(c.mode);
    // Each row gets its own directory, because a row may change the existing file and create the
    // missing one.
    harness::TempDir dir;
    std::string existing = dir.write("existing", "old");
    std::string missing = dir.path("missing");

    File old(existing.c_str(), c.mode);
    EXPECT_EQ(!old.closed, c.opens_existing);
    if (!old.closed) {
      EXPECT_EQ(old.readable, c.readable);
      EXPECT_EQ(old.writable, c.writable);
      // In read-only rows this write is refused, which is why their expected content is still old.
      old.write_str("x");
      old.close();
      EXPECT_EQ(contents(existing), c.after_writing_x);
    }

    File fresh(missing.c_str(), c.mode);
    EXPECT_EQ(!fresh.closed, c.creates_missing);
    // Looks at the disk as well as the object: a refused open must not leave an empty file behind.
    EXPECT_EQ(access(missing.c_str(), F_OK) == 0, c.creates_missing);
  }
}

TEST(File, OpeningADirectoryFails) {
  harness::TempDir dir;
  for (int32_t mode = 0; mode < 8; ++mode) {
    File file(dir.root.c_str(), mode);
    EXPECT_TRUE(file.closed) << mode;
    EXPECT_EQ(file.status(), support::kFileOsError) << mode;
  }
  std::string text = "unchanged";
  EXPECT_NE(support::read_file(dir.root.c_str(), text), support::kFileOk);
  // The output is cleared even though the read failed, so old text can't pass for file content.
  EXPECT_EQ(text, "");
}

TEST(File, HandleIsCloseOnExecAndClosedWithTheObject) {
  harness::TempDir dir;
  std::string path = dir.write("f", "data");
  int fd;
  {
    File file(path.c_str(), 0);
    ASSERT_FALSE(file.closed);
    // The number is kept outside the scope so the descriptor can be probed once both objects are
    // gone.
    fd = file.handle;
    EXPECT_TRUE(fcntl(fd, F_GETFD) & FD_CLOEXEC);
    File moved = std::move(file);
    // The source of a move counts as closed, leaving one owner to close the descriptor.
    EXPECT_TRUE(file.closed);
    EXPECT_EQ(moved.handle, fd);
  }
  // F_GETFD fails only on a descriptor that isn't open. Opening another file before this line
  // could reuse the number and spoil the check.
  EXPECT_EQ(fcntl(fd, F_GETFD), -1);
}

TEST(File, ReadAllOfAnEmptyFileIsAnEmptyText) {
  harness::TempDir dir;
  File file(dir.write("empty", "").c_str(), 0);
  char buffer[16];
  // The filler proves that the terminating zero below is written by read_all.
  std::memset(buffer, 'z', sizeof buffer);
  EXPECT_EQ(file.read_all(buffer, sizeof buffer), 0);
  EXPECT_EQ(buffer[0], '\0');
  // A result of 0 is a count here, and ok() is what separates it from a failure.
  EXPECT_TRUE(file.ok());
  EXPECT_FALSE(file.truncated());
}

TEST(File, ReadAllCutsToItsCapacityAndSaysSo) {
  harness::TempDir dir;
  std::string text(10000, 'a');
  // The repeating alphabet makes text read from a wrong offset differ from the expected part.
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i % 26);
  File file(dir.write("big", text).c_str(), 0);
  std::string buffer(8192, 'z');
  // The capacity includes the terminator, so 8192 leaves room for 8191 bytes.
  EXPECT_EQ(file.read_all(buffer.data(), 8192), 8191);
  EXPECT_EQ(std::strlen(buffer.c_str()), 8191u);
  EXPECT_EQ(buffer.substr(0, 8191), text.substr(0, 8191));
  EXPECT_TRUE(file.truncated());
  // It always reads from offset 0, wherever the position was.
  file.seek(100, support::kSeekStart);
  EXPECT_EQ(file.read_all(buffer.data(), 8192), 8191);
  // Offset 100 holds w (100 % 26 is 22), so an a here shows that the seek had no effect on
  // read_all.
  EXPECT_EQ(buffer[0], 'a');
}

TEST(File, ReadAllStatusCodesGoToTheirOwnChannel) {
  harness::TempDir dir;
  std::string path = dir.write("f", "abcd");
  char buffer[8] = "garbage";

  File reader(path.c_str(), 0);
  // A capacity of 1 has room for the terminator alone, and this is reported as an error instead of
  // a count of 0.
  EXPECT_EQ(reader.read_all(buffer, 1), support::kFileBufferTooSmall);
  EXPECT_EQ(reader.status(), support::kFileBufferTooSmall);
  EXPECT_EQ(buffer[0], '\0');

  File writer(path.c_str(), 2);
  // Refilled so that the empty string checked below must come from this call and not from the
  // previous one.
  std::memcpy(buffer, "garbage", 8);
  EXPECT_EQ(writer.read_all(buffer, sizeof buffer), support::kFileNotAllowed);
  EXPECT_EQ(writer.status(), support::kFileNotAllowed);
  EXPECT_STREQ(buffer, "");  // a failure never leaves bytes that look read

  // A real count of 3 (the same number as the status) is told apart by status().
  std::string three = dir.write("three", "xyz");
  File small(three.c_str(), 0);
  EXPECT_EQ(small.read_all(buffer, sizeof buffer), 3);
  EXPECT_TRUE(small.ok());
}

TEST(File, ReadWholeTakesFilesOfAnySize) {
  harness::TempDir dir;
  std::string text(3 << 20, '\0');
  // Multiplying by 7 runs through all 256 byte values, zero included, so code that stops at a zero
  // byte would lose data.
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(i * 7);
  std::string path = dir.write("huge", text);
  EXPECT_EQ(contents(path), text);

  // read_whole_arena is given no allocator, so the library is initialised first.
  support::InitLib();
  File file(path.c_str(), 0);
  uint64_t length = 0;
  char* arena_copy = file.read_whole_arena(&length);
  ASSERT_NE(arena_copy, nullptr);
  EXPECT_EQ(length, text.size());
  // The length is passed explicitly because the data contains zero bytes; the terminator checked
  // next lies just beyond that length.
  EXPECT_EQ(std::string(arena_copy, length), text);
  EXPECT_EQ(arena_copy[length], '\0');
}

TEST(File, ReadWholeReadsFilesWhoseSizeIsUnknown) {
  // /proc files report size 0 but have contents.
  std::string text;
  ASSERT_EQ(support::read_file("/proc/self/status", text), support::kFileOk);
  // Content is checked as well as status: a read limited to the reported size would succeed with
  // an empty text.
  EXPECT_NE(text.find("Pid:"), std::string::npos);
}

TEST(File, ReadWholeReportsAFailedRead) {
  // Offset 0 of a process's memory is unmapped, so reading it fails.
  File file("/proc/self/mem", 0);
  // The system may deny the open, and then there is no read to test.
  if (file.closed) GTEST_SKIP() << "/proc/self/mem not readable here";
  std::string text = "unchanged";
  EXPECT_EQ(file.read_whole(text), support::kFileOsError);
  EXPECT_EQ(text, "");
}

// Opening never waits for a FIFO's writer, and read_whole takes only
// regular files: a FIFO or a device has no end to read up to.
TEST(File, ReadWholeRefusesWhatIsNoRegularFile) {
  harness::TempDir dir;
  std::string fifo = dir.path("pipe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // /dev/null would end at once and /dev/zero never, yet both are refused: the kind of file
  // decides, not whether the data ends.
  for (const std::string& path : {fifo, std::string("/dev/zero"), std::string("/dev/null")}) {
    File file(path.c_str(), 0);
    // The open succeeds for all three, so the refusal comes from read_whole. A blocking open of
    // the FIFO, which has no writer, would hang here.
    ASSERT_FALSE(file.closed) << path;
    std::string text = "unchanged";
    EXPECT_EQ(file.read_whole(text), support::kFileNotRegular) << path;
    EXPECT_EQ(text, "") << path;
    std::string copy;
    EXPECT_EQ(support::read_file(path.c_str(), copy), support::kFileNotRegular) << path;
  }
  // A regular file still reads whole after the non-blocking open.
  std::string regular = dir.write("plain", "text");
  std::string text;
  EXPECT_EQ(support::read_file(regular.c_str(), text), support::kFileOk);
  EXPECT_EQ(text, "text");
}

TEST(File, FailedWritesAreReported) {
  // This device opens normally, but writing data to it fails as if the disk were full.
  File full("/dev/full", 1);
  if (full.closed) GTEST_SKIP() << "no /dev/full";
  EXPECT_EQ(full.write("abc", 3), support::kFileOsError);
  EXPECT_EQ(full.status(), support::kFileOsError);
  // write_all and write_file return a status and not a byte count, and both must pass the failure
  // on.
  EXPECT_EQ(full.write_all("text"), support::kFileOsError);
  EXPECT_EQ(support::write_file("/dev/full", "x"), support::kFileOsError);
  // An empty write succeeds even there.
  EXPECT_EQ(full.write("", 0), 0);
  // The earlier failures don't stick: status() describes the latest operation.
  EXPECT_TRUE(full.ok());
}

// A file size limit makes the kernel accept only part of a write and refuse
// the rest; the loop must report that, not the partial count. The limit is
// set in a child process so this test binary keeps its own.
bool write_reports_the_size_limit(const std::string& path) {
  // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored, the write returns an error that can be examined.
  signal(SIGXFSZ, SIG_IGN);
  struct rlimit limit = {100, 100};
  setrlimit(RLIMIT_FSIZE, &limit);
  File file(path.c_str(), 1);
  std::string text(1000, 'w');
  // Of the 1000 bytes the first 100 fit and the next attempt fails. Both the return value and
  // status() must show the error.
  return file.write(text.data(), text.size()) == support::kFileOsError && file.status() == support::kFileOsError;
}

TEST(File, ShortWritesAreReported) {
  harness::TempDir dir;
  std::string path = dir.path("limited");
  // The statement runs in a child process and its answer travels back as the exit code. _exit
  // leaves at once, without running exit handlers.
  EXPECT_EXIT(_exit(write_reports_the_size_limit(path) ? 0 : 1), ::testing::ExitedWithCode(0), "");
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, 100);  // the kernel took part of the write
}

TEST(File, LargeWritesArriveWhole) {
  harness::TempDir dir;
  std::string text(5 << 20, 'q');
  std::string path = dir.path("out");
  File file(path.c_str(), 1);
  EXPECT_EQ(file.write(text.data(), text.size()), static_cast<int64_t>(text.size()));
  // The size is asked while the file is still open, so the written bytes must already be counted.
  EXPECT_EQ(file.size(), static_cast<int64_t>(text.size()));
  file.close();
  EXPECT_EQ(contents(path), text);
}

TEST(File, WriteNeedsAWritableMode) {
  harness::TempDir dir;
  File file(dir.write("f", "abc").c_str(), 0);
  EXPECT_EQ(file.write("x", 1), support::kFileNotAllowed);
  EXPECT_EQ(file.write_str("x"), support::kFileNotAllowed);
  EXPECT_EQ(file.status(), support::kFileNotAllowed);
  File writer(dir.write("g", "abc").c_str(), 1);
  char buffer[8];
  // Mode 1 emptied this file, so a permitted read would return 0; the refusal has to come from the
  // mode.
  EXPECT_EQ(writer.read(buffer, 4), support::kFileNotAllowed);
  EXPECT_EQ(writer.readline(buffer, sizeof buffer), support::kFileNotAllowed);
}

TEST(File, EveryOperationAfterCloseReturnsNotOpen) {
  harness::TempDir dir;
  // Mode 4 permits both reading and writing, so the codes below can't stem from a forbidden
  // direction.
  File file(dir.write("f", "abc").c_str(), 4);
  ASSERT_EQ(file.close(), 0);
  char buffer[8];
  std::string text;
  EXPECT_EQ(file.read_all(buffer, sizeof buffer), support::kFileNotOpen);
  EXPECT_EQ(file.read_whole(text), support::kFileNotOpen);
  EXPECT_EQ(file.read(buffer, 4), support::kFileNotOpen);
  EXPECT_EQ(file.readline(buffer, sizeof buffer), support::kFileNotOpen);
  EXPECT_EQ(file.write("x", 1), support::kFileNotOpen);
  EXPECT_EQ(file.seek(0, support::kSeekStart), support::kFileNotOpen);
  EXPECT_EQ(file.tell(), support::kFileNotOpen);
  // size() is the exception: it answers -1 where the other calls return the status code.
  EXPECT_EQ(file.size(), -1);
  EXPECT_EQ(file.flush(), support::kFileNotOpen);
  EXPECT_EQ(file.close(), support::kFileNotOpen);
  EXPECT_EQ(file.status(), support::kFileNotOpen);

  // A default-constructed object behaves like one that has been closed.
  File never;  // never opened
  EXPECT_EQ(never.write("x", 1), support::kFileNotOpen);
}

TEST(File, ReadlineKeepsTheNewlineAndStopsAtTheCapacity) {
  harness::TempDir dir;
  File file(dir.write("lines", "first\nsecond line\n\nlast").c_str(), 0);
  char buffer[8];
  // A capacity of 8 leaves 7 characters per call, so the second line arrives as "second " and
  // "line\n". A blank line still returns its newline, which keeps it distinct from the empty
  // result at the end.
  const char* expected[] = {"first\n", "second ", "line\n", "\n", "last", ""};
  for (const char* line : expected) {
    EXPECT_EQ(file.readline(buffer, sizeof buffer), static_cast<int64_t>(std::strlen(line)));
    EXPECT_STREQ(buffer, line);
  }
  // The file is already at its end, so the capacity check must come before the end-of-file answer.
  EXPECT_EQ(file.readline(buffer, 1), support::kFileBufferTooSmall);
}

TEST(File, ReadSeekTellAndSize) {
  harness::TempDir dir;
  // Mode 3 opens for reading and writing without truncating, so all ten bytes are still there.
  File file(dir.write("f", "0123456789").c_str(), 3);
  char buffer[16] = {};
  EXPECT_EQ(file.size(), 10);
  EXPECT_EQ(file.read(buffer, 4), 4);
  EXPECT_STREQ(buffer, "0123");
  EXPECT_EQ(file.tell(), 4);
  // Seeking returns the new absolute position: 10 - 3 is 7.
  EXPECT_EQ(file.seek(-3, support::kSeekEnd), 7);
  EXPECT_EQ(file.read(buffer, 16), 3);  // fewer only at the end
  // Only three bytes are compared, since the fourth may still be the 3 left by the first read.
  EXPECT_EQ(std::string(buffer, 3), "789");
  EXPECT_EQ(file.read(buffer, 16), 0);
  EXPECT_EQ(file.seek(2, support::kSeekStart), 2);
  EXPECT_EQ(file.seek(1, support::kSeekCurrent), 3);
  // A target before the start of the file is an error and isn't clamped to 0.
  EXPECT_EQ(file.seek(-100, support::kSeekStart), support::kFileOsError);
  EXPECT_EQ(file.flush(), 0);
}

}  // namespace

namespace {

// A failure keeps the system's reason, for messages.
TEST(FileErrors, TheReasonOfAFailureIsKept) {
  support::File missing("/kestavo-no-such-dir/x", support::kFileRead);
  EXPECT_TRUE(missing.closed);
  // The reason stays available from an object that never opened.
  EXPECT_EQ(support::os_error_text(missing.os_error()), "No such file or directory");

  support::File full("/dev/full", support::kFileWrite);
  ASSERT_FALSE(full.closed);
  EXPECT_EQ(full.write_all("more than fits"), support::kFileOsError);
  EXPECT_EQ(support::os_error_text(full.os_error()), "No space left on device");

  // A plain read-only open of a directory succeeds on Linux, so the wrapper has to detect this
  // case and supply the reason itself.
  support::File directory("/tmp", support::kFileRead);
  EXPECT_TRUE(directory.closed);
  EXPECT_EQ(support::os_error_text(directory.os_error()), "Is a directory");
  EXPECT_EQ(support::os_error_text(0), "unknown error");
}

}  // namespace
