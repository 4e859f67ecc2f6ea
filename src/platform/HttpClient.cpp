/*
 * Queues HTTP requests from callers and performs them one by one with libcurl on a worker thread
 * that starts with the first request. Enqueue stamps each job with the current scheduler and
 * limits; WorkerLoop takes it, Perform turns it into an HttpAnswer, and the callback is posted
 * back to that scheduler. `lock` guards the queue, the limits and the `performing` and `stopping`
 * flags, while the atomic `cancel` reaches into a running transfer without it.
 */
#include "platform/HttpClient.h"

#include "platform/LateLibrary.h"
#include "platform/Scheduler.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>
#include <mutex>
#include <system_error>

namespace platform {

namespace {

// libcurl is opened with the first request, on the worker thread, not at launch: it brings TLS,
// Kerberos, LDAP and more that a game without its servers never needs.
struct CurlApi {
  decltype(&::curl_global_init) global_init = nullptr;
  decltype(&::curl_easy_init) easy_init = nullptr;
  decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&::curl_easy_setopt) easy_setopt = nullptr;
  decltype(&::curl_easy_perform) easy_perform = nullptr;
  decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&::curl_easy_strerror) easy_strerror = nullptr;
  decltype(&::curl_slist_append) slist_append = nullptr;
  decltype(&::curl_slist_free_all) slist_free_all = nullptr;
};
CurlApi api;

LateLibrary& CurlLibrary()
{
  static LateLibrary library("libcurl.so.4");
  return library;
}

// The bound library, started once; null, with the reason, when it cannot be loaded.
const CurlApi* Curl(std::string* error)
{
  // The outcome is settled once for the whole process: after a failed load or bind, every later
  // request fails with an error as well.
  static std::once_flag bound;
  static bool ok = false;
  std::call_once(bound, [] {
    LateLibrary& library = CurlLibrary();
    if (!library.Open())
      return;
    ok = library.Bind(api.global_init, "curl_global_init") && library.Bind(api.easy_init, "curl_easy_init") &&
         library.Bind(api.easy_cleanup, "curl_easy_cleanup") && library.Bind(api.easy_setopt, "curl_easy_setopt") &&
         library.Bind(api.easy_perform, "curl_easy_perform") &&
         library.Bind(api.easy_getinfo, "curl_easy_getinfo") &&
         library.Bind(api.easy_strerror, "curl_easy_strerror") &&
         library.Bind(api.slist_append, "curl_slist_append") &&
         library.Bind(api.slist_free_all, "curl_slist_free_all");
    // Inside call_once because global set-up must be finished before any handle is made.
    if (ok)
      api.global_init(CURL_GLOBAL_DEFAULT);
  });
  if (!ok)
    *error = CurlLibrary().Error().empty() ? "libcurl lacks a function the client uses" : CurlLibrary().Error();
  return ok ? &api : nullptr;
}

struct Sink {
  std::string body;
  std::size_t limit;
  bool overflow = false;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user)
{
  auto* sink = static_cast<Sink*>(user);
  const std::size_t n = size * count;
  // A chunk that would pass the limit is refused whole. With a limit of 10 and 8 bytes held, 2
  // more fit, but 3 stop the transfer.
  if (sink->body.size() + n > sink->limit) {
    sink->overflow = true;
    return 0; // makes curl stop with CURLE_WRITE_ERROR
  }
  sink->body.append(data, n);
  return n;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
  // Non-zero aborts the transfer: lets the destructor stop a request that is still waiting.
  return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

// Redirects have their own setting, so both are needed. The string options exist from libcurl
// 7.85.0; older headers have only the bit masks.
void RestrictProtocols(CURL* curl)
{
#if LIBCURL_VERSION_NUM >= 0x075500
  api.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  api.easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
  api.easy_setopt(curl, CURLOPT_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS);
  api.easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS);
#endif
}

} // namespace

HttpClient::HttpClient() : HttpClient(Limits{}) {}

HttpClient::HttpClient(Limits l) : limits(l) {}

// Only opens the library; its functions are bound when the first request runs.
void HttpClient::Prepare() { CurlLibrary().Open(); }

HttpClient::~HttpClient()
{
  {
    std::lock_guard<std::mutex> guard(lock);
    // Set under the lock so that the worker cannot miss it between testing its wait condition and
    // going to sleep.
    stopping = true;
    jobs.clear();
  }
  // Makes Progress abort a running transfer, so that the join below need not wait for the full
  // time-out.
  cancel = true;
  wake.notify_all();
  if (worker.joinable())
    worker.join();
}

void HttpClient::SetLimits(Limits l)
{
  std::lock_guard<std::mutex> guard(lock);
  // Each job copies the limits when it is queued, so requests already waiting keep the old ones.
  limits = l;
}

HttpClient::Limits HttpClient::GetLimits() const
{
  std::lock_guard<std::mutex> guard(lock);
  return limits;
}

namespace {
// Percent-encodes all but the unreserved characters (letters, digits, "-._~").
void Escape(const std::string& text, std::string& out)
{
  static const char HEX[] = "0123456789ABCDEF";
  for (const char ch : text) {
    // A plain char may be negative, which isalnum does not accept and which would index outside
    // HEX. The test for c < 128 keeps out letters that a locale might add. The byte 0xE9 becomes
    // %E9, and a space %20.
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) && c < 128)
      out += ch;
    else if (c == '-' || c == '.' || c == '_' || c == '~')
      out += ch;
    else {
      out += '%';
      out += HEX[c >> 4];
      out += HEX[c & 15];
    }
  }
}
} // namespace

std::string HttpClient::EncodeForm(const Fields& fields)
{
  std::string out;
  for (const auto& [name, value] : fields) {
    // Each pair adds at least its '=', so `out` is empty only before the first one. The pairs (a,
    // "1 2") and (b, "x&y") give a=1%202&b=x%26y.
    if (!out.empty())
      out += '&';
    Escape(name, out);
    out += '=';
    Escape(value, out);
  }
  return out;
}

void HttpClient::PostForm(std::string url, Fields fields, Callback cb)
{
  Job job;
  job.url = std::move(url);
  job.post = true;
  job.body = EncodeForm(fields);
  job.cb = std::move(cb);
  Enqueue(std::move(job));
}

void HttpClient::Get(std::string url, Callback cb)
{
  Job job;
  job.url = std::move(url);
  job.cb = std::move(cb);
  Enqueue(std::move(job));
}

void HttpClient::Enqueue(Job job)
{
  job.scheduler = &Scheduler::Main();
  std::lock_guard<std::mutex> guard(lock);
  // During shutdown the request is dropped and its callback never runs.
  if (stopping)
    return;
  job.limits = limits;
  // Tested and started under the lock, so two callers cannot both start a worker. The new thread
  // waits for the lock until the job is queued.
  if (!worker.joinable()) {
    try {
      worker = std::thread([this] { WorkerLoop(); });
    } catch (const std::system_error& e) {
      // The job is not queued; its callback gets this answer through the scheduler, like any
      // other. `worker` stays unjoinable, so the next request tries again.
      HttpAnswer failed;
      failed.error = std::string("cannot start the network thread: ") + e.what();
      if (job.cb)
        job.scheduler->Post([cb = std::move(job.cb), failed] { cb(failed); });
      return;
    }
  }
  jobs.push_back(std::move(job));
  wake.notify_one();
}

void HttpClient::WorkerLoop()
{
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> guard(lock);
      // The condition covers spurious wake-ups and jobs queued while the worker was busy, whose
      // notification nobody was waiting for.
      wake.wait(guard, [this] { return stopping || !jobs.empty(); });
      if (stopping)
        return;
      job = std::move(jobs.front());
      jobs.pop_front();
      // Set in the same locked section as the pop; otherwise WaitIdle could see an empty queue and
      // report idle with this job still to run.
      performing = true;
    }
    // Runs without the lock, so callers can queue more requests during a slow transfer.
    HttpAnswer answer = Perform(job);
    std::lock_guard<std::mutex> guard(lock);
    performing = false;
    if (stopping) {
      idle.notify_all();
      return;
    }
    if (job.cb)
      job.scheduler->Post([cb = std::move(job.cb), a = std::move(answer)] { cb(a); });
    // Comes after the Post and under the same lock, so a waiter that wakes finds the answer
    // already posted.
    idle.notify_all();
  }
}

bool HttpClient::WaitIdle(long timeoutMs)
{
  std::unique_lock<std::mutex> guard(lock);
  // A negative time-out counts as 0, which just tests the state. Shutdown also ends the wait and
  // returns true.
  return idle.wait_for(guard, std::chrono::milliseconds(std::max(timeoutMs, 0L)),
                       [this] { return stopping || (jobs.empty() && !performing); });
}

HttpAnswer HttpClient::Perform(const Job& job)
{
  HttpAnswer answer;
  const CurlApi* lib = Curl(&answer.error);
  if (!lib)
    return answer;
  std::unique_ptr<CURL, void (*)(CURL*)> curl(lib->easy_init(), lib->easy_cleanup);
  if (!curl) {
    answer.error = "cannot create a curl handle";
    return answer;
  }
  CURL* c = curl.get();
  Sink sink{{}, job.limits.maxBodyBytes};
  char errorText[CURL_ERROR_SIZE] = {0};

  api.easy_setopt(c, CURLOPT_URL, job.url.c_str());
  RestrictProtocols(c);
  api.easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  api.easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  // Keeps libcurl from using signals for its time-outs, which does not suit a process with several
  // threads.
  api.easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  api.easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, job.limits.connectMs);
  api.easy_setopt(c, CURLOPT_TIMEOUT_MS, job.limits.totalMs);
  api.easy_setopt(c, CURLOPT_WRITEFUNCTION, WriteBody);
  api.easy_setopt(c, CURLOPT_WRITEDATA, &sink);
  // The progress callback is called only when this is 0; without it `cancel` would go unnoticed.
  api.easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  api.easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Progress);
  api.easy_setopt(c, CURLOPT_XFERINFODATA, &cancel);
  api.easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(nullptr, lib->slist_free_all);
  if (job.post) {
    // No "Expect: 100-continue" round trip: some servers never answer it.
    headers.reset(lib->slist_append(nullptr, "Expect:"));
    api.easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    api.easy_setopt(c, CURLOPT_POST, 1L);
    // libcurl keeps the pointer and does not copy the body, so `job` must live until the transfer
    // ends. The same holds for the header list above.
    api.easy_setopt(c, CURLOPT_POSTFIELDS, job.body.c_str());
    api.easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(job.body.size()));
  }

  const CURLcode rc = lib->easy_perform(c);
  // Read even after a failure; the status stays 0 when no response came.
  lib->easy_getinfo(c, CURLINFO_RESPONSE_CODE, &answer.status);
  // Tested before rc, because the refused chunk also makes curl fail, with a message that would
  // hide the real reason.
  if (sink.overflow) {
    answer.error = "answer larger than " + std::to_string(job.limits.maxBodyBytes) + " bytes";
    return answer;
  }
  if (rc != CURLE_OK) {
    // The buffer holds the more detailed text but may be empty; the general text for the code then
    // stands in.
    answer.error = errorText[0] ? errorText : lib->easy_strerror(rc);
    return answer;
  }
  answer.body = std::move(sink.body);
  // The body is already moved in, so the callback can still read what the server sent with the
  // error status.
  if (answer.status >= 400) {
    answer.error = "HTTP status " + std::to_string(answer.status);
    return answer;
  }
  answer.ok = true;
  return answer;
}

} // namespace platform
