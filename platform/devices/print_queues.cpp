/*
 * Answers each question by running a command of the print service and waiting for it. Run gives
 * nullopt for any failure, which the callers turn into an empty result or false.
 */
#include "platform/devices/print_queues.h"

#include <QProcess>
#include <QRegularExpression>

#include "platform/ui/qt/convert.h"

namespace vantrell::dev {
namespace {

constexpr int kQueryMilliseconds = 5'000;
constexpr int kSubmitMilliseconds = 120'000;

// What the program wrote, in words that do not depend on the user's language.
std::optional<QString> Run(const QString& program, const QStringList& arguments,
                           int milliseconds = kQueryMilliseconds) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LC_ALL", "C.UTF-8");
  // LANGUAGE can take precedence over LC_ALL for messages, and the patterns below need the English
  // ones.
  environment.remove("LANGUAGE");
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program, arguments, QIODevice::ReadOnly);
  // Also false when the program could not be started, as on a host without it.
  if (!process.waitForFinished(milliseconds)) return std::nullopt;
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return std::nullopt;
  return QString::fromUtf8(process.readAllStandardOutput());
}

std::string Captured(const std::optional<QString>& text, const QString& pattern) {
  return ui::FromQt(QRegularExpression(pattern).match(text.value_or("")).captured(1));
}

}  // namespace

std::vector<std::string> ListQueues() {
  std::vector<std::string> queues;
  for (const QString& line : Run("lpstat", {"-e"}).value_or("").split('\n', Qt::SkipEmptyParts)) {
    if (std::ranges::all_of(line, ui::IsInOurSet)) queues.push_back(ui::FromQt(line));
  }
  return queues;
}

std::string DefaultQueue() {
  // Finds "office" in "system default destination: office". Without a match the result is empty.
  return Captured(Run("lpstat", {"-d"}), R"(destination: (\S+))");
}

std::string QueuePaper(std::string_view queue) {
  // The star marks the current choice: "PageSize/Media Size: Letter *A4 Legal" gives "A4".
  return Captured(Run("lpoptions", {"-p", ui::ToQt(queue), "-l"}), R"(PageSize/.*\*(\w+))");
}

bool SubmitToQueue(const QueueJob& job, const Path& pdf) {
  QStringList arguments{"-d", ui::ToQt(job.queue), "-t", ui::ToQt(job.title)};
  arguments << "-o" << ui::ToQt("media=" + job.paper);
  // Labels depend on the page not being shrunk into the printer's margins.
  arguments << "-o" << QString("print-scaling=none");
  if (job.draft) arguments << "-o" << QString("print-quality=3");
  arguments << ui::PathToQt(os::AbsolutePath(pdf));
  // True means that lp accepted the job, not that it was printed.
  return Run("lp", arguments, kSubmitMilliseconds).has_value();
}

}  // namespace vantrell::dev
