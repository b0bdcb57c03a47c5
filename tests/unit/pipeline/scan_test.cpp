// The include scan: sorted depth-first order, module names, the top-level
// __pycache__ exclusion and the "[scan]" lines.

#include "pipeline/scan.hpp"

#include "pipeline/identity.hpp"
#include "scratch_dir.hpp"

namespace {

// Scans a directory tree for Python modules and checks the order, names and identities of the
// entries found. The first test lays out a tree with files that should be skipped and compares the
// result with the captured log; the second covers a directory that does not exist.
class Scan : public build_test::ScratchDir {};

TEST_F(Scan, FindsPythonFilesDepthFirstInNameOrder) {
  write("inc/zeta.py", "z = 1\n");
  write("inc/geo/shape.py", "s = 1\n");
  // Ends in CRLF, yet its identity below equals that of "g = 1\n": line endings are normalised
  // before hashing.
  write("inc/geo/__init__.py", "g = 1\r\n");
  write("inc/alpha.py", "a = 1\n");
  write("inc/notes.txt", "not python\n");
  write("inc/empty.py", "");
  write("inc/__pycache__/cached.py", "c = 1\n");
  write("inc/geo/__pycache__/deep.py", "d = 1\n");

  testing::internal::CaptureStdout();
  pipeline::ScanResult scan = pipeline::scan_includes(path("inc"));
  std::string out = testing::internal::GetCapturedStdout();

  std::vector<std::string> relative;
  for (const pipeline::FileEntry& e : scan.entries) relative.push_back(e.relative_path);
  // Five of the eight files remain: notes.txt, the empty empty.py and the top-level cache are
  // skipped. The nested __pycache__ is scanned and sorts after __init__.py, since i precedes p.
  EXPECT_EQ(relative, (std::vector<std::string>{"alpha.py", "geo/__init__.py", "geo/__pycache__/deep.py",
                                                "geo/shape.py", "zeta.py"}));
  const pipeline::FileEntry& init = scan.entries[1];
  EXPECT_EQ(init.path, path("inc") + "/geo/__init__.py");
  EXPECT_EQ(init.module_name, "geo.__init__");
  EXPECT_EQ(init.identity, pipeline::compute_identity("g = 1\n"));
  EXPECT_EQ(scan.entries[3].module_name, "geo.shape");
  EXPECT_EQ(out.substr(0, out.find('\n') + 1), "  [scan] alpha.py -> " + pipeline::compute_identity("a = 1\n") + "\n");
}

TEST_F(Scan, AnUnreadableDirectoryGivesAnEmptyScan) {
  pipeline::ScanResult scan;
  // The recursive scan reports the failure as 1, while scan_includes just returns no entries.
  EXPECT_EQ(pipeline::scan_directory_recursive(path("missing"), "", scan), 1);
  EXPECT_TRUE(pipeline::scan_includes(path("missing")).entries.empty());
}

}  // namespace
