/*
 * Holds shader sources as constant strings; nothing here compiles or links them. Programs for
 * things in the world take positions through uViewProjection and write colour and glow side by
 * side, while the interface and the screen passes write one colour. The screen passes share
 * FullScreenVertex and hand its vUv to the downsample, blur and composite fragments. Attribute
 * locations are fixed in the text, so vertex layouts must match them. The mesh pair has no
 * #version line: it must be put in front, before any DISSOLVE define, and both stages need the
 * same choice.
 */
#pragma once
// The GLSL ES 3.00 programs of the renderer. Meshes write their lit colour to the first target and their glow
// to the second; bloom is made from the second alone, so only what is meant to glow does.

namespace Backend::Shaders {

// The mesh program comes in two builds: with DISSOLVE for batches in which some instance is dissolving, and
// without it for all the rest, whose fragments then carry four varyings instead of five.
inline constexpr const char* MeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aEmission;
layout(location = 4) in vec4 iWorld0;
layout(location = 5) in vec4 iWorld1;
layout(location = 6) in vec4 iWorld2;
layout(location = 7) in vec4 iWorld3;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iEmission;
layout(location = 10) in vec4 iValues;
uniform mat4 uViewProjection;
uniform vec3 uEye;
out vec4 vToEye;  // from the point to the eye; w: how far the point lies past the fill (above 0: unfilled)
out vec4 vNormal; // w: dissolve
out vec4 vColor;
out vec3 vGlow;
#ifdef DISSOLVE
out vec3 vLocal;
#endif
void main() {
    mat4 world = mat4(iWorld0, iWorld1, iWorld2, iWorld3);
    vec4 p = world * vec4(aPosition, 1.0);
    float along = (aPosition.x - iValues.z) / max(iValues.w - iValues.z, 1e-5);
    vToEye = vec4(uEye - p.xyz, along - iValues.x);
    vNormal = vec4(mat3(world) * aNormal, iValues.y);
    vColor = aColor * iColor;
    vGlow = aColor.rgb * iColor.rgb * aEmission * iEmission.rgb;
#ifdef DISSOLVE
    vLocal = aPosition;
#endif
    gl_Position = uViewProjection * p;
}
)";

// The dissolve hash is taken per cell of 1/14 local unit, so holes stick to the mesh: at 0.15 the
// threshold is 0.5 and about half the cells go. The fill is tested per fragment: with iValues
// (0.25, 0, -1, 1), local x = 0 gives 0.5 - 0.25 = 0.25, above 0, so the albedo drops to a fifth
// and the glow to none, though the rim stays. Fog also fades the glow, or distant parts would
// bloom through it. Its start and end must differ, as the division runs even with fog off.
inline constexpr const char* MeshFragment = R"(
precision highp float;
precision highp int;
in vec4 vToEye;
in vec4 vNormal;
in vec4 vColor;
in vec3 vGlow;
#ifdef DISSOLVE
in vec3 vLocal;
#endif
uniform vec3 uKeyDirection;
uniform vec3 uKeyColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uRim;
uniform float uRimStrength;
uniform vec4 uFog; // on, start, end, unused
uniform vec3 uFogColor;
layout(location = 0) out vec4 oColor;
layout(location = 1) out vec4 oGlow;
#ifdef DISSOLVE
float Hash(vec3 p) {
    return fract(sin(dot(p, vec3(12.9898, 78.233, 37.719))) * 43758.5453);
}
#endif
void main() {
#ifdef DISSOLVE
    // Dissolve: 0 keeps everything, 0.3 and above removes everything.
    if (vNormal.w > 0.0 && Hash(floor(vLocal * 14.0)) < vNormal.w / 0.3)
        discard;
#endif
    vec3 n = normalize(vNormal.xyz);
    if (!gl_FrontFacing)
        n = -n;
    float eyeDistance = length(vToEye.xyz);
    vec3 toEye = vToEye.xyz / eyeDistance;
    vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
    float key = max(dot(n, -uKeyDirection), 0.0);
    float edge = 1.0 - max(dot(n, toEye), 0.0);
    float rim = edge * edge * edge * uRimStrength;
    vec3 albedo = vColor.rgb;
    vec3 glow = vGlow;
    if (vToEye.w > 0.0) {
        albedo *= 0.2;
        glow *= 0.0;
    }
    vec3 color = albedo * (ambient + uKeyColor * key) + uRim * rim * (0.35 + 0.65 * key) + glow;
    float fog = uFog.x * clamp((eyeDistance - uFog.y) / (uFog.z - uFog.y), 0.0, 1.0);
    color = mix(color, uFogColor, fog);
    oColor = vec4(color, vColor.a);
    oGlow = vec4(glow * (1.0 - fog) + uRim * rim * 0.15, vColor.a);
}
)";

// Lays the quad flat in the XZ plane at exactly the centre's height, with no lift. Centre (2, 0,
// 3), radius 0.5 and corner (1, -1) give (2.5, 0, 2.5).
inline constexpr const char* ShadowVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iBlob; // centre, radius
uniform mat4 uViewProjection;
out vec2 vCorner;
void main() {
    vCorner = aCorner;
    vec3 p = iBlob.xyz + vec3(aCorner.x, 0.0, aCorner.y) * iBlob.w;
    gl_Position = uViewProjection * vec4(p, 1.0);
}
)";

// Full strength holds to a quarter of the radius and reaches zero at the rim, so the quad's
// corners stay invisible: strength 0.4 at 0.625 gives 0.2. The glow target gets the same alpha, so
// blending darkens glow under the shadow too.
inline constexpr const char* ShadowFragment = R"(#version 300 es
precision highp float;
precision highp int;
in vec2 vCorner;
uniform float uStrength;
layout(location = 0) out vec4 oColor;
layout(location = 1) out vec4 oGlow;
void main() {
    float a = uStrength * (1.0 - smoothstep(0.25, 1.0, length(vCorner)));
    oColor = vec4(0.0, 0.0, 0.0, a);
    oGlow = vec4(0.0, 0.0, 0.0, a);
}
)";

// The size is a full width, hence the halving. Sparks drop the velocity along the view, which
// needs a unit uForward, and stretch along the rest: size 0.2 at speed 4 reaches 0.2 each way
// along and 0.035 across. Below 1e-4 there is no direction to divide out, so the camera-facing
// square stays.
inline constexpr const char* ParticleVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPositionSize;
layout(location = 2) in vec4 iColor;
layout(location = 3) in vec4 iVelocity;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uForward;
uniform int uLook; // 0 soft, 1 pixel, 2 spark
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = aCorner;
    vColor = iColor;
    float half_ = iPositionSize.w * 0.5;
    vec3 p = iPositionSize.xyz + (uRight * aCorner.x + uUp * aCorner.y) * half_;
    if (uLook == 2) {
        vec3 v = iVelocity.xyz - dot(iVelocity.xyz, uForward) * uForward;
        float speed = length(v);
        if (speed > 1e-4) {
            vec3 along = v / speed;
            vec3 side = normalize(cross(along, uForward));
            p = iPositionSize.xyz + along * aCorner.x * half_ * (1.0 + speed * 0.25) + side * aCorner.y * half_ * 0.35;
        }
    }
    gl_Position = uViewProjection * vec4(p, 1.0);
}
)";

// Squaring tightens the soft look: halfway out, alpha is 0.25, not 0.5. Pixels stay solid squares.
// Colour is already multiplied by alpha, unlike in the mesh program, so the blend function must
// not multiply it again.
inline constexpr const char* ParticleFragment = R"(#version 300 es
precision highp float;
precision highp int;
in vec2 vCorner;
in vec4 vColor;
uniform int uLook;
uniform float uGlow;
layout(location = 0) out vec4 oColor;
layout(location = 1) out vec4 oGlow;
void main() {
    float a = 1.0;
    if (uLook == 0) {
        float d = length(vCorner);
        a = 1.0 - smoothstep(0.0, 1.0, d);
        a *= a;
    } else if (uLook == 2) {
        a = (1.0 - abs(vCorner.y)) * (1.0 - vCorner.x * vCorner.x);
    }
    a *= vColor.a;
    vec3 c = vColor.rgb * a; // premultiplied
    oColor = vec4(c, a);
    oGlow = vec4(c * uGlow, a);
}
)";

// Positions arrive in world space with the line already widened; aAcross only tells the fragment
// how far it lies from the middle.
inline constexpr const char* LineVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in float aAcross;
uniform mat4 uViewProjection;
out vec4 vColor;
out float vAcross;
void main() {
    vColor = aColor;
    vAcross = aAcross;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The middle is mixed 45% towards white, so pure red becomes (1, 0.45, 0.45), and the tint is back
// by 0.4. Alpha holds to 0.55 and ends at 1. The glow uses the unwhitened colour, so the halo
// keeps its hue.
inline constexpr const char* LineFragment = R"(#version 300 es
precision highp float;
precision highp int;
in vec4 vColor;
in float vAcross;
uniform float uGlow;
layout(location = 0) out vec4 oColor;
layout(location = 1) out vec4 oGlow;
void main() {
    float edge = abs(vAcross);
    float a = vColor.a * (1.0 - smoothstep(0.55, 1.0, edge));
    vec3 core = mix(vColor.rgb, vec3(1.0), 0.45 * (1.0 - smoothstep(0.0, 0.4, edge)));
    oColor = vec4(core * a, a);
    oGlow = vec4(vColor.rgb * a * uGlow, a);
}
)";

// Corners come in world space, so the sprite's facing and size are settled before this stage.
inline constexpr const char* SpriteVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uViewProjection;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Multiplies by alpha after tinting, so the tint's alpha fades colour and glow together: 0.5 in
// both texel and tint leaves 0.25.
inline constexpr const char* SpriteFragment = R"(#version 300 es
precision highp float;
precision highp int;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform float uGlow;
layout(location = 0) out vec4 oColor;
layout(location = 1) out vec4 oGlow;
void main() {
    vec4 t = texture(uTexture, vUv) * uColor;
    oColor = vec4(t.rgb * t.a, t.a);
    oGlow = vec4(t.rgb * t.a * uGlow, t.a);
}
)";

// Maps (0, 0) to the bottom left with y upwards: on an 800 by 600 uScreen, (400, 300) lands in the
// centre. Positions and uScreen must share one unit.
inline constexpr const char* UiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// With uAlphaMask at 1 the texture's colour is ignored and only its alpha shapes the vertex
// colour. Discarding, unlike a zero alpha, also keeps the fragment out of the stencil. The output
// is not premultiplied.
inline constexpr const char* UiFragment = R"(#version 300 es
precision highp float;
precision highp int;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uAlphaMask;
uniform float uShapeAlpha; // a mask's shape pass keeps texels of at least this alpha; below 0 it keeps all
layout(location = 0) out vec4 oColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    if (t.a < uShapeAlpha)
        discard;
    oColor = uAlphaMask == 1 ? vec4(vColor.rgb, vColor.a * t.a) : vColor * t;
}
)";

// A triangle that covers the screen, from the vertex number alone.
inline constexpr const char* FullScreenVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// When the source is four times as wide and high, each tap falls on a corner between texels, so
// with linear filtering four reads average a 4 by 4 block.
inline constexpr const char* DownsampleFragment = R"(#version 300 es
precision highp float;
precision highp int;
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel; // one texel of the source
out vec4 oColor;
void main() {
    vec3 c = texture(uSource, vUv + uTexel * vec2(-1.0, -1.0)).rgb + texture(uSource, vUv + uTexel * vec2(1.0, -1.0)).rgb +
             texture(uSource, vUv + uTexel * vec2(-1.0, 1.0)).rgb + texture(uSource, vUv + uTexel * vec2(1.0, 1.0)).rgb;
    oColor = vec4(c * 0.25, 1.0);
}
)";

// Blurs one direction, so a full blur takes two passes, each reading a texture other than its
// target. The weights sum to 1, which keeps brightness. The fractional offsets need linear
// filtering: each read then blends two texels, and five reads cover nine.
inline constexpr const char* BlurFragment = R"(#version 300 es
precision highp float;
precision highp int;
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep; // one texel along the blur's direction
out vec4 oColor;
void main() {
    vec3 c = texture(uSource, vUv).rgb * 0.2270270270;
    c += (texture(uSource, vUv + uStep * 1.3846153846).rgb + texture(uSource, vUv - uStep * 1.3846153846).rgb) * 0.3162162162;
    c += (texture(uSource, vUv + uStep * 3.2307692308).rgb + texture(uSource, vUv - uStep * 3.2307692308).rgb) * 0.0702702703;
    oColor = vec4(c, 1.0);
}
)";

inline constexpr const char* CompositeFragment = R"(#version 300 es
precision highp float;
precision highp int;
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uBloom;
uniform float uIntensity;
out vec4 oColor;
void main() {
    vec3 c = texture(uScene, vUv).rgb + texture(uBloom, vUv).rgb * uIntensity;
    oColor = vec4(c, 1.0);
}
)";

} // namespace Backend::Shaders
