#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

class Scheduler;

/// The outcome of one HTTP request. `ok` is false on any transport failure, a time-out,
/// an HTTP status of 400 or more, or an answer larger than the size bound.
struct HttpAnswer {
  bool ok = false;
  long status = 0;
  std::string body;
  std::string error;
};

/// HTTP client on libcurl: form POST and plain GET, run one after another on a worker thread.
/// Answers are posted to the scheduler that was Main() when the request was made, so callbacks
/// run on the main thread between frames; that scheduler must outlive the client. Only http and
/// https, also when following redirects.
class HttpClient {
public:
  using Fields = std::vector<std::pair<std::string, std::string>>;
  using Callback = std::function<void(const HttpAnswer&)>;

  /// Every request is bounded: a server that never answers counts as failed after `totalMs`.
  struct Limits {
    long connectMs = 5000;
    long totalMs = 10000;
    std::size_t maxBodyBytes = 1 << 20;
  };

  HttpClient();
  explicit HttpClient(Limits limits);
  /// Aborts the request in flight and joins the worker; answers not yet delivered are dropped.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  void SetLimits(Limits limits);
  Limits GetLimits() const;

  /// POST with the body application/x-www-form-urlencoded from `fields`, in their order.
  void PostForm(std::string url, Fields fields, Callback cb);
  void Get(std::string url, Callback cb);

  /// Waits until no request is queued or under way (every answer is posted to its scheduler,
  /// not yet delivered), at most `timeoutMs`. Returns whether that happened. Any thread.
  bool WaitIdle(long timeoutMs);

  /// The form body that PostForm sends: name=value pairs, percent-escaped, joined by '&'.
  static std::string EncodeForm(const Fields& fields);
  /// Loads libcurl ahead of the first request (which loads it itself otherwise); any thread.
  static void Prepare();

private:
  struct Job {
    std::string url;
    bool post = false;
    std::string body;
    Callback cb;
    Scheduler* scheduler = nullptr;
    Limits limits;
  };

  void Enqueue(Job job);
  void WorkerLoop();
  HttpAnswer Perform(const Job& job);

  mutable std::mutex lock;
  std::condition_variable wake;
  std::condition_variable idle;
  std::deque<Job> jobs;
  bool performing = false;
  Limits limits;
  bool stopping = false;
  std::atomic<bool> cancel{false};
  std::thread worker;
};

} // namespace platform
