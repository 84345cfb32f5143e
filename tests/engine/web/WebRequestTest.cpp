/*
 * Drives real HTTP requests from the engine against a small server in the same process. SetUp
 * registers the routes and starts the server on its own thread; a test then creates a request,
 * steps engine frames until it reports done, and checks its result, often with the console lines
 * captured by the fixture. Server and frames run side by side, so tests wait on isDone() rather
 * than on a fixed number of frames. Addresses refused outright are the exception: they are done
 * without a frame.
 */
#include "engine/web/WebRequest.h"

#include <gtest/gtest.h>


#include "tests/engine/web/LocalServer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HostilePictures.h"
#include "engine/image/PngCodec.h"
#include "engine/render/Texture.h"
#include "engine/web/WebClient.h"

namespace {

using engine::WebRequest;
using engine::WebRequestSettings;


class WebRequestTest : public wooltest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto& routes = server_.routes();
        routes.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello from the server", "text/plain");
        });
        routes.Get("/echo-header", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("X-Wool"), "text/plain");
        });
        routes.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("got " + req.body, "text/plain");
        });
        routes.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        // The handler blocks the server's thread until Release(). That flag is never set back, so
        // after one release this route would answer at once.
        routes.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            server_.HoldUntilReleased();
            res.set_content("late", "text/plain");
        });
        routes.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(256 * 1024, 'w'), "application/octet-stream");
        });
        routes.Get("/huge-stream", [](const httplib::Request&, httplib::Response& res) {
            // No length announced: the limit must cut the stream itself.
            res.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
                const std::string chunk(16 * 1024, 'w');
                // Sixteen chunks of 16 KiB make 256 KiB, as much as /huge sends. Against a limit
                // of 64 KiB, four chunks just fit and the fifth goes over.
                for (int i = 0; i < 16; ++i) sink.write(chunk.data(), chunk.size());
                sink.done();
                return true;
            });
        });
        routes.Get("/picture.png", [](const httplib::Request&, httplib::Response& res) {
            // Width and height differ, so a decoder that swapped them would fail the size checks.
            engine::Image image(2, 3, engine::PixelFormat::RGBA32);
            const std::vector<std::uint8_t> png = engine::PngCodec::Encode(image);
            res.set_content(std::string(png.begin(), png.end()), "image/png");
        });
        routes.Get("/huge.png", [](const httplib::Request&, httplib::Response& res) {
            const std::vector<std::uint8_t> png = wooltest::PngDeclaring(1000000, 1000000);
            res.set_content(std::string(png.begin(), png.end()), "image/png");
        });
        routes.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/passwd");
        });
        // Started last, so the routes are all in place before the server's thread reads them. The
        // port is known only from here on, so Url() is of use only after this call.
        server_.Start();
    }

    // Runs frames until the request is done; the frames themselves never wait.
    void StepUntilDone(const WebRequest& request) {
        // A failed ASSERT returns from this helper only; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(StepUntil([&request] { return request.isDone(); })) << request.url();
    }

    // Needs no TearDown: its destructor releases held handlers, then stops and joins the thread.
    // Without the release, the join would wait forever on a blocked /slow handler.
    wooltest::LocalServer server_;
};

TEST_F(WebRequestTest, HelloGetsTheServersText) {
    auto request = WebRequest::Get(server_.Url("/hello"));
    // No frame has run yet: Get() returns without waiting for the answer.
    EXPECT_FALSE(request->isDone());
    StepUntilDone(*request);
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "hello from the server");
    EXPECT_EQ(request->bytes().size(), request->text().size());
}

TEST_F(WebRequestTest, SendsHeadersAndPostBodies) {
    WebRequestSettings settings;
    settings.headers["X-Wool"] = "merino";
    auto get = WebRequest::Get(server_.Url("/echo-header"), settings);
    auto post = WebRequest::Post(server_.Url("/echo"), "a=1&b=2");
    // Both requests are under way together, so frames stepped for the first also move the second
    // along.
    StepUntilDone(*get);
    StepUntilDone(*post);
    EXPECT_EQ(get->text(), "merino");
    EXPECT_EQ(post->method(), "POST");
    EXPECT_EQ(post->text(), "got a=1&b=2");
}

TEST_F(WebRequestTest, HttpErrorsKeepTheBodyAndSayTheStatus) {
    auto request = WebRequest::Get(server_.Url("/missing"));
    StepUntilDone(*request);
    EXPECT_EQ(request->responseCode(), 404);
    // A status of 404 counts as an error, yet the code and the body stay readable.
    EXPECT_EQ(request->error(), "HTTP error 404");
    EXPECT_EQ(request->text(), "no such page");
    EXPECT_EQ(console_.Count("WebRequest: GET " + server_.Url("/missing") + " failed: HTTP error 404"), 1);
}

TEST_F(WebRequestTest, RefusedConnectionFailsWithOneLine) {
    const std::string url = server_.Url("/hello");
    server_.Stop();  // nothing listens on the port any more
    auto request = WebRequest::Get(url);
    StepUntilDone(*request);
    // Zero means that no HTTP answer came at all, unlike the 404 case.
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_NE(request->error().find("Couldn't connect"), std::string::npos) << request->error();
    EXPECT_EQ(console_.Count("WebRequest: GET " + url + " failed"), 1);
}

TEST_F(WebRequestTest, SlowAnswerHitsTheTimeout) {
    WebRequestSettings settings;
    // Nothing releases /slow during the test, so only this timeout can end the request.
    settings.timeoutSeconds = 0.2f;
    auto request = WebRequest::Get(server_.Url("/slow"), settings);
    StepUntilDone(*request);
    EXPECT_NE(request->error().find("Timeout"), std::string::npos) << request->error();
    EXPECT_EQ(request->text(), "");
}

TEST_F(WebRequestTest, OversizedAnswersAreRefused) {
    for (const char* path : {"/huge", "/huge-stream"}) {
        WebRequestSettings settings;
        settings.maxResponseBytes = 64 * 1024;
        auto request = WebRequest::Get(server_.Url(path), settings);
        StepUntilDone(*request);
        // The message names the limit, 64 * 1024 = 65536, not the size received, so it is the same
        // for an announced length and for a stream.
        EXPECT_EQ(request->error(), "Response too large: more than 65536 bytes") << path;
        EXPECT_EQ(request->text(), "") << path;
    }
}

TEST_F(WebRequestTest, OnlyWebAddressesAreFetched) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "", "gopher://x"}) {
        auto request = WebRequest::Get(url);
        // The refusal happens inside Get(), so the request is done with no frame stepped.
        EXPECT_TRUE(request->isDone()) << url;
        EXPECT_EQ(request->error(), "Unsupported address (only http and https are fetched)") << url;
    }
}

TEST_F(WebRequestTest, PicturesDecodeToTextures) {
    auto picture = WebRequest::Get(server_.Url("/picture.png"));
    auto words = WebRequest::Get(server_.Url("/hello"));
    StepUntilDone(*picture);
    StepUntilDone(*words);
    ASSERT_NE(picture->texture(), nullptr);
    EXPECT_EQ(picture->texture()->width(), 2);
    EXPECT_EQ(picture->texture()->height(), 3);
    // The download itself succeeded; asking for a texture is what yields null and logs the line
    // checked below.
    EXPECT_EQ(words->texture(), nullptr);
    EXPECT_EQ(console_.Count("WebRequest: the answer from " + server_.Url("/hello") + " is not a picture"), 1);
}

TEST_F(WebRequestTest, ADownloadedPictureDeclaringAHugeSizeIsRefusedWithALine) {
    auto picture = WebRequest::Get(server_.Url("/huge.png"));
    StepUntilDone(*picture);
    EXPECT_EQ(picture->texture(), nullptr);
    EXPECT_EQ(console_.Count("the picture is larger than the largest allowed"), 1) << console_.All();
}

TEST_F(WebRequestTest, RedirectsLeaveOnlyForWebAddresses) {
    // The first address is plain http and passes the check in Get(), so the file address has to be
    // refused while the redirect is followed.
    auto request = WebRequest::Get(server_.Url("/to-file"));
    StepUntilDone(*request);
    EXPECT_NE(request->error(), "");
    EXPECT_EQ(request->text(), "");
}

TEST_F(WebRequestTest, DroppingARequestInFlightStopsIt) {
    auto request = WebRequest::Get(server_.Url("/slow"));
    auto* client = engine().GetModule<engine::WebClient>();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->inFlight(), 1);
    request.reset();
    // The count drops as soon as the handle is released, before another frame runs.
    EXPECT_EQ(client->inFlight(), 0);
    // One more frame runs the engine with the request gone, while its handler is still held on the
    // server.
    Step();
}

}  // namespace
