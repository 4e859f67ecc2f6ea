#include "platform/HttpClient.h"

#include "platform/Scheduler.h"

#include <curl/curl.h>

#include <memory>
#include <system_error>

namespace platform {

namespace {

std::once_flag curlInit;

struct Sink {
  std::string body;
  std::size_t limit;
  bool overflow = false;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user)
{
  auto* sink = static_cast<Sink*>(user);
  const std::size_t n = size * count;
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

void RestrictProtocols(CURL* curl)
{
#if LIBCURL_VERSION_NUM >= 0x075500
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS);
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS);
#endif
}

} // namespace

HttpClient::HttpClient() : HttpClient(Limits{}) {}

HttpClient::HttpClient(Limits l) : limits(l)
{
  std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpClient::~HttpClient()
{
  {
    std::lock_guard<std::mutex> guard(lock);
    stopping = true;
    jobs.clear();
  }
  cancel = true;
  wake.notify_all();
  if (worker.joinable())
    worker.join();
}

void HttpClient::SetLimits(Limits l)
{
  std::lock_guard<std::mutex> guard(lock);
  limits = l;
}

HttpClient::Limits HttpClient::GetLimits() const
{
  std::lock_guard<std::mutex> guard(lock);
  return limits;
}

std::string HttpClient::EncodeForm(const Fields& fields)
{
  std::string out;
  for (const auto& [name, value] : fields) {
    if (!out.empty())
      out += '&';
    char* n = curl_easy_escape(nullptr, name.data(), static_cast<int>(name.size()));
    char* v = curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size()));
    out += n ? n : "";
    out += '=';
    out += v ? v : "";
    curl_free(n);
    curl_free(v);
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
  if (stopping)
    return;
  job.limits = limits;
  if (!worker.joinable()) {
    try {
      worker = std::thread([this] { WorkerLoop(); });
    } catch (const std::system_error& e) {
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
      wake.wait(guard, [this] { return stopping || !jobs.empty(); });
      if (stopping)
        return;
      job = std::move(jobs.front());
      jobs.pop_front();
    }
    HttpAnswer answer = Perform(job);
    std::lock_guard<std::mutex> guard(lock);
    if (stopping)
      return;
    if (job.cb)
      job.scheduler->Post([cb = std::move(job.cb), a = std::move(answer)] { cb(a); });
  }
}

HttpAnswer HttpClient::Perform(const Job& job)
{
  HttpAnswer answer;
  std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) {
    answer.error = "cannot create a curl handle";
    return answer;
  }
  CURL* c = curl.get();
  Sink sink{{}, job.limits.maxBodyBytes};
  char errorText[CURL_ERROR_SIZE] = {0};

  curl_easy_setopt(c, CURLOPT_URL, job.url.c_str());
  RestrictProtocols(c);
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, job.limits.connectMs);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, job.limits.totalMs);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &cancel);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(nullptr, curl_slist_free_all);
  if (job.post) {
    // No "Expect: 100-continue" round trip: some servers never answer it.
    headers.reset(curl_slist_append(nullptr, "Expect:"));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, job.body.c_str());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(job.body.size()));
  }

  const CURLcode rc = curl_easy_perform(c);
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &answer.status);
  if (sink.overflow) {
    answer.error = "answer larger than " + std::to_string(job.limits.maxBodyBytes) + " bytes";
    return answer;
  }
  if (rc != CURLE_OK) {
    answer.error = errorText[0] ? errorText : curl_easy_strerror(rc);
    return answer;
  }
  answer.body = std::move(sink.body);
  if (answer.status >= 400) {
    answer.error = "HTTP status " + std::to_string(answer.status);
    return answer;
  }
  answer.ok = true;
  return answer;
}

} // namespace platform
