/*
 * Starts an HTTPS server on loopback with a certificate it has just signed itself, posts to it
 * through the engine's HTTP client, and expects the request to fail with an error that mentions
 * the certificate. The server's handler counts the requests that reach it, so a count of zero
 * shows that the token and the body were not delivered. The server listens on its own thread while
 * the test pumps the runtime.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdio>
#include <filesystem>
#include <thread>

#include "engine/net/http_client.h"
#include "engine/net/tests/loopback_server.h"

namespace {

// Writes a fresh self-signed certificate for 127.0.0.1 and its key.
void WriteSelfSigned(const std::string& certPath, const std::string& keyPath) {
  EVP_PKEY* key = EVP_RSA_gen(2048);
  X509* cert = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  // Valid from now for 3600 seconds, so the dates give the client no reason to refuse it.
  X509_gmtime_adj(X509_getm_notBefore(cert), 0);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(cert, name);
  X509_sign(cert, key, EVP_sha256());
  FILE* f = std::fopen(keyPath.c_str(), "wb");
  PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
  std::fclose(f);
  f = std::fopen(certPath.c_str(), "wb");
  PEM_write_X509(f, cert);
  std::fclose(f);
  X509_free(cert);
  EVP_PKEY_free(key);
}

TEST(HttpClientTls, UntrustedCertificateIsRefusedBeforeAnythingIsSent) {
  auto dir = std::filesystem::temp_directory_path() / ("vessa_tls_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string cert = (dir / "cert.pem").string(), key = (dir / "key.pem").string();
  WriteSelfSigned(cert, key);

  httplib::SSLServer server(cert.c_str(), key.c_str());
  ASSERT_TRUE(server.is_valid());
  int requests = 0;
  server.Post(R"(.*)", [&](const httplib::Request&, httplib::Response& res) {
    ++requests;
    res.status = 200;
  });
  server.set_keep_alive_max_count(1);
  // Binding before the thread starts makes the port known here and lets the system choose a free
  // one.
  int port = server.bind_to_any_port("127.0.0.1");
  std::thread listener([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  engine::Runtime rt;
  auto& http = rt.System<engine::HttpClient>();
  auto req = http.Post("https://127.0.0.1:" + std::to_string(port) + "/x", "{}", {{"access_token", "secret"}});
  bool done = vessa_test::PumpUntil(rt, [&] { return req->Done(); });

  // Stop and join come before the assertions: a failed ASSERT returns from the test, and
  // destroying a thread that is still joinable ends the process.
  server.stop();
  listener.join();
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(done);
  EXPECT_FALSE(req->Succeeded());
  EXPECT_NE(req->error.find("certificate"), std::string::npos) << req->error;
  EXPECT_EQ(requests, 0);
}

}  // namespace
