// The option table and the summary printed after parsing. Value options are
// strings with no default; flags are booleans set by store_true.

#include "driver/options.hpp"

#include "support/text.hpp"

namespace driver {

// One table drives both the parser definitions and the options summary, so its row order is the
// order of the help text and of the summary lines. define_options runs before parse_args, and
// print_options_summary then reads the parsed values back under each name without its two dashes.
// Every name must therefore start with "--". The parser holds 32 definitions and silently ignores
// more, so a row past that limit would never be recognised on the command line.
const OptionSpec kOptions[] = {
    {"--project", OptionKind::kValue, "project.json 路径（默认查找当前目录）", "  --project:       ", "(未指定)"},
    {"--src", OptionKind::kValue, "源文件目录（覆盖 project.json）", "  --src:           ", "(未指定)"},
    {"--temp", OptionKind::kValue, "声明接口临时目录（覆盖 project.json）", "  --temp:          ", "(未指定)"},
    {"--output", OptionKind::kValue, "输出目录（覆盖 project.json）", "  --output:        ", "(未指定)"},
    {"--phase", OptionKind::kValue, "阶段: 1=生成声明, 2=翻译+编译, all=全部", "  --phase:         ",
     "(未指定，默认 all)"},
    {"--cc", OptionKind::kValue, "LLVM 编译器命令（覆盖 project.json）", "  --cc:            ", "(未指定)"},
    {"--clean", OptionKind::kFlag, "清理 output 和 temp 目录", "  --clean:         ", nullptr},
    {"--run", OptionKind::kFlag, "编译成功后立即执行生成的可执行文件", "  --run:           ", nullptr},
    {"--rebuild-includes", OptionKind::kFlag, "删除 includes.binary 预编译缓存并重新编译所有 includes",
     "  --rebuild-includes: ", nullptr},
    {"--clear-cache", OptionKind::kFlag, "清除 .kestavoc_cache 全局缓存", "  --clear-cache:   ", nullptr},
    {"--target", OptionKind::kValue, "目标三元组: x86_64-pc-linux-gnu 或 x86_64-pc-windows-msvc（覆盖 project.json）",
     "  --target:        ", nullptr, Echo::kWhenGiven},
    {"--opt-level", OptionKind::kValue, "优化级别 0-3: 0=llc -O0 最快构建, 1-3=opt -ON 后 llc -ON（覆盖 project.json）",
     "  --opt-level:     ", nullptr, Echo::kWhenGiven},
    {"--jobs", OptionKind::kValue, "同时运行的 IR 编译器进程数：工程的各模块、大文件的各分区（默认 CPU 核数，覆盖 project.json）",
     "  --jobs:          ", nullptr, Echo::kWhenGiven},
    {"--tool-timeout", OptionKind::kValue, "每个外部工具（llc、opt、链接器）最多运行的秒数，超时即终止（默认 600，0 为不限时，覆盖 project.json）",
     "  --tool-timeout:  ", nullptr, Echo::kWhenGiven},
    {"--warnings-as-errors", OptionKind::kFlag, "把跳过结构的警告当作错误：全部报告后以状态 1 结束，不编译（覆盖 project.json）",
     "  --warnings-as-errors: ", nullptr, Echo::kWhenGiven},
    {"--help", OptionKind::kFlag, "显示用法和全部选项后退出", "  --help:          ", nullptr, Echo::kWhenGiven},
    {"--version", OptionKind::kFlag, "显示编译器版本和找到的 IR 编译器后退出", "  --version:       ", nullptr,
     Echo::kWhenGiven},
};

// The null string default is what marks an option as not given: the driver then keeps the project
// file's value. Numbers such as --jobs stay text here for the same reason, and the driver checks
// and converts them later.
void define_options(ArgumentParser& parser) {
  for (const OptionSpec& option : kOptions) {
    if (option.kind == OptionKind::kValue)
      parser.add_argument(option.name, nullptr, ArgType::kString, 0, nullptr, false, ArgAction::kStore, option.help);
    else
      parser.add_argument(option.name, nullptr, ArgType::kBoolean, 0, nullptr, false, ArgAction::kStoreTrue,
                          option.help);
  }
}

// Shows the command line alone, since the driver calls it before loading the project file.
void print_options_summary(const ParsedArgs& parsed) {
  for (const OptionSpec& option : kOptions) {
    const char* dest = option.name + 2;
    const char* shown;
    if (option.kind == OptionKind::kValue) {
      const char* value = parsed.get_str(dest);
      // Rows echoed only when given may leave absent_text null; skipping them here keeps that null
      // from reaching the "%s" below.
      if (!value && option.echo == Echo::kWhenGiven) continue;
      shown = value ? value : option.absent_text;
    } else {
      // A flag written as "--warnings-as-errors=no" stores 0 and so reads the same as an absent
      // one.
      bool set = parsed.get_bool(dest) != 0;
      if (!set && option.echo == Echo::kWhenGiven) continue;
      shown = set ? "True" : "False";
    }
    support::print("%s%s\n", option.summary_prefix, shown);
  }
  support::print("\n参数解析完成。\n");
}

}  // namespace driver
