#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"

// The exported sample part and assembly, looked at in a real browser and judged by
// the Khronos validator. The npm packages sit in KVOXML_BROWSER_DIR (a fixture
// installs them); each run works in a folder of its own that links to them, and the
// pictures are saved in KVOXML_BROWSER_DIR/pictures, for a person to look at.
namespace {

namespace fs = std::filesystem;

struct ShellRun {
  int status;
  std::string out;
};

ShellRun Shell(const std::string& command) {
  // Each process its own file: the tests of this file may run side by side.
  const std::string out =
      (fs::temp_directory_path() / ("kvoxml-browser-" + std::to_string(::getpid()) + ".out"))
          .string();
  const int raw = std::system((command + " >'" + out + "' 2>/dev/null").c_str());
  ShellRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, kvoxml_test::ReadFile(out)};
  fs::remove(out);
  return run;
}

std::string Q(const std::string& text) { return "'" + text + "'"; }

// The browser: KVOXML_CHROMIUM when set, else chromium on the PATH.
std::string Chromium() {
  if (const char* set = std::getenv("KVOXML_CHROMIUM"); set && *set) return set;
  for (const char* name : {"chromium", "chromium-browser"}) {
    if (Shell(std::string("command -v ") + name).status == 0) return name;
  }
  return "";
}

std::string Base64Decode(const std::string& text) {
  static const std::string digits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  unsigned value = 0;
  int bits = 0;
  for (const char c : text) {
    const std::size_t digit = digits.find(c);
    if (digit == std::string::npos) continue;
    value = (value << 6) | static_cast<unsigned>(digit);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((value >> bits) & 0xff);
    }
  }
  return out;
}

std::string Unescape(std::string text) {
  const std::pair<const char*, const char*> entities[] = {
      {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&#39;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, character] : entities) {
    for (std::size_t at = text.find(entity); at != std::string::npos;
         at = text.find(entity, at + 1)) {
      text.replace(at, std::string(entity).size(), character);
    }
  }
  return text;
}

class GltfBrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(KVOXML_TEST_TOOL).empty()) GTEST_SKIP() << "the kvoxml command is not built";
    const std::string samples = dir_ / "samples";
    ASSERT_EQ(Shell(Q(KVOXML_TEST_TOOL) + " sample " + Q(samples)).status, 0);
    for (const auto& [source, glb] : {std::pair{"part-visualization.xml", "part.glb"},
                                      std::pair{"assembly-visualization.xml", "assembly.glb"}}) {
      const ShellRun run = Shell(Q(KVOXML_TEST_TOOL) + " export " + Q(samples + "/" + source) +
                                 " " + Q(work_ + "/" + glb));
      ASSERT_EQ(run.status, 0) << run.out;
    }
    if (fs::exists(folder_ + "/node_modules")) {
      fs::create_directory_symlink(folder_ + "/node_modules", work_ + "/node_modules");
    }
  }
  bool Installed(const char* package) const {
    return fs::exists(folder_ + "/node_modules/" + package + "/package.json");
  }
  kvoxml_test::TempDir dir_;
  const std::string folder_ = KVOXML_BROWSER_DIR;
  const std::string work_ = dir_.path().string();
};

TEST_F(GltfBrowserTest, TheKhronosValidatorReportsNothingOnTheSampleExports) {
  if (!Installed("gltf-validator")) GTEST_SKIP() << "npm gltf-validator is not installed";
  const ShellRun run =
      Shell("cd " + Q(work_) + " && NODE_PATH=node_modules node " +
            Q(std::string(KVOXML_BROWSER_SOURCE) + "/validate.cjs") + " part.glb assembly.glb");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.out, "part.glb 0 0\nassembly.glb 0 0\n");
}

TEST_F(GltfBrowserTest, TheSamplePartAndAssemblyRenderWithTheirColoursAndCameras) {
  if (!Installed("three")) GTEST_SKIP() << "npm three is not installed";
  const std::string browser = Chromium();
  if (browser.empty()) GTEST_SKIP() << "chromium is not installed (set KVOXML_CHROMIUM)";
  fs::copy_file(std::string(KVOXML_BROWSER_SOURCE) + "/render.html", work_ + "/render.html");
  // WebGL without a GPU needs SwiftShader; the page reads the files beside it.
  std::string command = Q(browser) +
                        " --headless --disable-gpu --disable-quic --no-first-run"
                        " --disable-background-networking --disable-component-update"
                        " --disable-sync --enable-unsafe-swiftshader"
                        " --allow-file-access-from-files --virtual-time-budget=30000"
                        " --user-data-dir=" +
                        Q(dir_ / "profile");
  if (geteuid() == 0) command += " --no-sandbox";
  command += " --dump-dom " + Q("file://" + work_ + "/render.html?files=part.glb,assembly.glb");
  const ShellRun run = Shell(command);
  ASSERT_EQ(run.status, 0) << run.out;
  const std::size_t open = run.out.find("<pre id=\"result\">");
  const std::size_t close = run.out.find("</pre>", open);
  ASSERT_NE(open, std::string::npos) << run.out.substr(0, 500);
  const std::string text = Unescape(run.out.substr(open + 17, close - open - 17));
  nlohmann::json result;
  ASSERT_NO_THROW(result = nlohmann::json::parse(text)) << text.substr(0, 500);

  fs::create_directories(folder_ + "/pictures");
  for (const auto& [key, picture] : result["pictures"].items()) {
    std::string name = key;
    for (char& c : name) c = (c == ':' || c == '.') ? '-' : c;
    const std::string data = picture.get<std::string>();
    kvoxml_test::WriteFile(folder_ + "/pictures/" + name + ".png",
                           Base64Decode(data.substr(data.find(',') + 1)));
  }
  // Front and isometric: the object fills a sensible share of the picture, in the blue
  // of its powder coat with the red of its annotations; the assembly adds the
  // yellow-zinc washer.
  for (const char* file : {"part.glb", "assembly.glb"}) {
    for (const char* view : {"front", "iso"}) {
      SCOPED_TRACE(std::string(file) + " " + view);
      const auto& measure = result["measures"][std::string(file) + ":" + view];
      EXPECT_GT(measure["covered"].get<double>(), 0.04);
      EXPECT_LT(measure["covered"].get<double>(), 0.9);
      EXPECT_GT(measure["blue"].get<int>(), 5000);
      EXPECT_GT(measure["red"].get<int>(), 200);
      if (std::string(file) == "assembly.glb") {
        EXPECT_GT(measure["yellow"].get<int>(), 1000);
      }
    }
    // One camera per capture and view, each showing the part.
    const std::vector<std::string> names = {"Isometric", "Top", "Section_A-A", "Top_view",
                                            "Front_view"};
    const auto& cameras = result["cameras"][file];
    ASSERT_EQ(cameras.size(), names.size()) << file;
    for (std::size_t i = 0; i < names.size(); ++i) {
      EXPECT_EQ(cameras[i]["name"], names[i]);
      const auto& measure = result["measures"][cameras[i]["picture"].get<std::string>()];
      EXPECT_GT(measure["covered"].get<double>(), 0.03) << names[i];
      EXPECT_GT(measure["blue"].get<int>(), 1000) << names[i];
    }
  }
}

}  // namespace
